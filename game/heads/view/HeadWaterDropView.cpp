/*
 * Makes one drop object grow, slide down and hide again in a loop while the view is enabled.
 * OnEnable waits a random time and calls Next, which builds one cycle as a sequence whose
 * completion calls Next again. _routine holds the pending wait or cycle, so that OnDisable can end
 * it.
 */
#include "game/heads/view/HeadWaterDropView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace Zorbit {

glm::vec2 HeadWaterDropView::CurrentMinMaxHeight() const {
    // The drop starts at y and slides to x: with limits 0.2 and 1.0 and a HeadFactor of 0.75 it
    // starts at 0.8.
    return {_minMaxHeight.x, Engine::Mathf::Lerp(_minMaxHeight.x, _minMaxHeight.y, HeadFactor)};
}

bool HeadWaterDropView::IsDripping() const {
    return _routine && _routine->IsActive();
}

void HeadWaterDropView::OnEnable() {
    _dropToken = _drop ? _drop->GetGameObject().GetAliveToken() : Engine::AliveToken();
    HideDrop();
    if (!DropAlive() || _placesXZ.empty()) return;
    _routine = Engine::Tweens::DelayedCall(
                   Engine::Random::Value() * _interval, [this] { Next(); }, false)
                   ->SetLink(GetGameObject());
}

void HeadWaterDropView::OnDisable() {
    // Moved out first, so this local holds the tween while Kill runs callbacks that reach Next,
    // which resets _routine.
    if (Engine::TweenPtr routine = std::move(_routine)) {
        // Completing runs the drop's pending steps (the hide among them); Next sees the view
        // disabled and starts nothing more.
        routine->Kill(true);
    }
    HideDrop();
}

bool HeadWaterDropView::DropAlive() const {
    // The token is tested first, so _drop is not followed once its object is gone.
    return _dropToken.IsAlive() && !_drop->GetGameObject().IsDestroyQueued();
}

void HeadWaterDropView::HideDrop() {
    if (DropAlive()) _drop->GetGameObject().SetActive(false);
}

void HeadWaterDropView::Next() {
    _routine.reset();
    // At a HeadFactor of 0.5 or less the loop ends here with nothing pending.
    if (!IsActiveAndEnabled() || !DropAlive() || HeadFactor <= 0.5f) return;
    Engine::Transform& drop = *_drop;
    const Engine::AnimationCurve curve = _dropScaleCurve;
    auto grow = Engine::Tweens::Scale(drop, 1.0f, _duration)->SetEase([curve](float t) {
        return curve.Evaluate(t);
    });
    auto slide = Engine::Tweens::LocalMoveY(drop, _minMaxHeight.x, _duration)
                     ->SetEase(Engine::Ease::InCubic);
    auto sequence = Engine::Tweens::Sequence();
    sequence->AppendInterval(_interval)
        ->AppendCallback([this, &drop] {
            if (!DropAlive()) return;
            // Place and height are picked after the wait, so they follow the HeadFactor of that
            // moment.
            const glm::vec2 spot = _placesXZ[static_cast<std::size_t>(
                Engine::Random::Range(0, static_cast<int>(_placesXZ.size())))];
            drop.SetLocalPosition({spot.x, CurrentMinMaxHeight().y, spot.y});
            drop.SetLocalScale(glm::vec3(0.0f));
            drop.GetGameObject().SetActive(true);
        })
        ->Append(grow)
        ->Join(slide)
        ->AppendCallback([this] { HideDrop(); })
        ->OnComplete([this] { Next(); })
        ->SetLink(GetGameObject());
    _routine = sequence;
}

}  // namespace Zorbit
