/*
 * Keeps blend-shape weights per renderer and widens the culling bounds to suit them. Fit matches
 * the weight arrays to the current mesh, and the methods that use those arrays call it first, so a
 * mesh change needs no notification.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <algorithm>

namespace Engine {

int SkinnedMeshRenderer::BlendShapeCount() const {
    const auto& mesh = GetMesh();
    return mesh ? static_cast<int>(mesh->blendShapes.size()) : 0;
}

void SkinnedMeshRenderer::Fit() const {
    const auto count = static_cast<std::size_t>(BlendShapeCount());
    // Equal counts leave the weights untouched, even for another mesh. Going from 3 shapes to 5
    // keeps three weights and adds two zeros; _submit is then refilled so both arrays stay in
    // step.
    if (_weights.size() != count) {
        _weights.resize(count, 0.0f);
        _submit.resize(count);
        for (std::size_t i = 0; i < count; ++i) _submit[i] = _weights[i] / 100.0f;
    }
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    Fit();
    if (index < 0 || index >= static_cast<int>(_weights.size())) return;
    const float w = std::clamp(weight, 0.0f, 100.0f);
    _weights[static_cast<std::size_t>(index)] = w;
    _submit[static_cast<std::size_t>(index)] = w / 100.0f;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    Fit();
    if (index < 0 || index >= static_cast<int>(_weights.size())) return 0.0f;
    return _weights[static_cast<std::size_t>(index)];
}

std::span<const float> SkinnedMeshRenderer::SubmitWeights() const {
    Fit();
    return _submit;
}

Bounds SkinnedMeshRenderer::LocalBounds() const {
    Bounds bounds = MeshRenderer::LocalBounds();
    const auto& mesh = GetMesh();
    if (!mesh || bounds.IsEmpty()) return bounds;
    Fit();
    // Scanning all deltas is slow, so it is repeated only when the mesh id or version differs.
    if (_reachMesh != mesh->Id() || _reachVersion != mesh->Version()) {
        _reachMesh = mesh->Id();
        _reachVersion = mesh->Version();
        _shapeReach.assign(mesh->blendShapes.size(), glm::vec3(0.0f));
        for (std::size_t i = 0; i < _shapeReach.size(); ++i) {
            for (const glm::vec3& d : mesh->blendShapes[i].positionDeltas) {
                _shapeReach[i] = glm::max(_shapeReach[i], glm::abs(d));
            }
        }
    }
    // Widen by weight * the largest delta per axis of every active shape: never smaller
    // than the true bulge.
    glm::vec3 grow(0.0f);
    // Reach 0.2 at weight 50 plus reach 0.1 at weight 100 widens an axis by 0.1 + 0.1 = 0.2 on
    // both sides.
    for (std::size_t i = 0; i < _submit.size() && i < _shapeReach.size(); ++i) {
        if (_submit[i] > 0.0f) grow += _shapeReach[i] * _submit[i];
    }
    bounds.min -= grow;
    bounds.max += grow;
    return bounds;
}

}  // namespace Engine
