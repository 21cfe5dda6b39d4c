#pragma once
// RendererBlenShape: sets blend-shape weight `_index` of `_renderer` to `_maxBSWeight` x f. The
// factor is not clamped here; the renderer keeps weights within 0..100.

#include "engine/tween/Tween.h"
#include "game/heads/view/HeadView.h"

namespace Engine {
class SkinnedMeshRenderer;
}

namespace Zorbit {

class RendererBlenShape : public HeadView::IBlendShape {
public:
    Engine::SkinnedMeshRenderer* _renderer = nullptr;
    int _index = 0;
    float _maxBSWeight = 100.0f;

    void Evaluate(float f, float duration, Engine::GameObject& owner) override;

private:
    Engine::TweenPtr _tween;
};

}  // namespace Zorbit
