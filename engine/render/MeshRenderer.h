#pragma once
// MeshRenderer: draws a mesh at its object's transform with a material.
//
// - Meshes are shared between many renderers (every coin draws one coin mesh), so the
//   renderer holds a shared_ptr<const Mesh>: whoever made the mesh may drop it, and it
//   lives while any renderer still draws it. Edit a shared mesh through its owner, then
//   Mesh::MarkChanged().
// - Materials follow MaterialSlot: GetSharedMaterial() is shared, GetMaterial() makes
//   this renderer's own instance on first use.
// - Drawn (by the SceneRenderer) only while active-and-enabled with a non-empty mesh; a
//   renderer without a material draws with the scene renderer's default lit material.
// - WorldBounds() is the mesh bounds carried through the world matrix (an axis-aligned
//   box around the transformed box), used for culling.

#include <memory>
#include <span>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/render/MaterialSlot.h"
#include "engine/render/Mesh.h"

namespace Engine {

class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(std::shared_ptr<const Mesh> mesh,
                          std::shared_ptr<Material> material = nullptr);

    const std::shared_ptr<const Mesh>& GetMesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<const Mesh> mesh) { _mesh = std::move(mesh); }

    const std::shared_ptr<Material>& GetSharedMaterial() const {
        return _material.GetSharedMaterial();
    }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own instance (cloned on first use); null without a shared material.
    Material* GetMaterial() { return _material.GetMaterial(); }
    // What gets drawn: the instance if any, else the shared material (may be null).
    const Material* CurrentMaterial() const { return _material.Current(); }

    Bounds WorldBounds() const;
    // Blend-shape weights as the renderer takes them (1 = the full delta); empty here.
    virtual std::span<const float> SubmitWeights() const { return {}; }

protected:
    // Bounds in mesh space; skinned renderers widen them by their active shapes.
    virtual Bounds LocalBounds() const;

private:
    std::shared_ptr<const Mesh> _mesh;
    MaterialSlot _material;
};

// The axis-aligned box around `local` carried through `matrix`; empty stays empty.
Bounds TransformBounds(const Bounds& local, const glm::mat4& matrix);

}  // namespace Engine
