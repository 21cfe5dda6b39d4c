/*
 * Drives one blend-shape weight of a skinned mesh in proportion to the factor, through the shared
 * tween.
 */
#include "game/heads/view/RendererBlenShape.h"

#include "engine/render/SkinnedMeshRenderer.h"
#include "game/heads/view/BlendShapeTween.h"

namespace Zorbit {

void RendererBlenShape::Evaluate(float f, float duration, Engine::GameObject& owner) {
    if (!_renderer) return;
    Engine::SkinnedMeshRenderer* renderer = _renderer;
    // Copied so that the read and the write keep to one shape even if _index changes meanwhile.
    const int index = _index;
    EvaluateBlendShape<float>(
        _tween, [renderer, index] { return renderer->GetBlendShapeWeight(index); },
        [renderer, index](const float& w) { renderer->SetBlendShapeWeight(index, w); },
        _maxBSWeight * f, duration, owner);
}

}  // namespace Zorbit
