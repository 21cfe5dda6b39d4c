#pragma once
// SkinnedMeshRenderer: a MeshRenderer whose mesh's blend shapes are weighted per
// renderer (a head's cheeks filling up while the mesh stays shared).
//
// Weights are 0..100 per shape, as designers set them (100 = the full delta); values
// outside are clamped. Indices are the mesh's blend-shape indices; setting an index
// out of range does nothing and reading one gives 0. Changing the mesh keeps the
// weights of the indices the new mesh still has.
// Culling bounds grow by the active shapes' largest deltas, so a bulging head is not
// culled early.

#include <cstdint>
#include <vector>

#include "engine/render/MeshRenderer.h"

namespace Engine {

class SkinnedMeshRenderer : public MeshRenderer {
public:
    using MeshRenderer::MeshRenderer;

    int BlendShapeCount() const;
    void SetBlendShapeWeight(int index, float weight);
    float GetBlendShapeWeight(int index) const;

    std::span<const float> SubmitWeights() const override;

protected:
    Bounds LocalBounds() const override;

private:
    void Fit() const;

    mutable std::vector<float> _weights;  // 0..100, one per shape of the mesh
    mutable std::vector<float> _submit;   // the same as 0..1
    // Largest |delta| per axis of each shape, for the mesh (id, version) last seen.
    mutable std::vector<glm::vec3> _shapeReach;
    mutable std::uint64_t _reachMesh = 0;
    mutable std::uint64_t _reachVersion = 0;
};

}  // namespace Engine
