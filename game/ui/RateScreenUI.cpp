/*
 * Runs a yes/no panel around one stored callback and two tween slots. SetParts connects both
 * buttons to Answer, Show stores the callback and animates the panel in, and Answer takes the
 * callback out again. Answer itself does not hide the panel; that is left to a call of Hide. The
 * panel's animation and the button's press are kept apart, so a Hide made from the callback does
 * not cut off the button's return to full size.
 */
#include "game/ui/RateScreenUI.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UITweens.h"

namespace Zorbit {

namespace {
constexpr float kPressedScale = 0.8f;
}

void RateScreenUI::SetParts(const Parts& parts) {
    // Must run before _parts changes, because the old buttons are reached through it.
    Unlisten();
    _parts = parts;
    if (Engine::Button* ok = _parts.okButton) {
        _okToken = ok->OnClick().AddListener([this, ok] { Answer(*ok, true); });
    }
    if (Engine::Button* cancel = _parts.cancelButton) {
        _cancelToken = cancel->OnClick().AddListener([this, cancel] { Answer(*cancel, false); });
    }
}

void RateScreenUI::Unlisten() {
    // Token 0 means no listener was added.
    if (_parts.okButton && _okToken != 0) _parts.okButton->OnClick().RemoveListener(_okToken);
    if (_parts.cancelButton && _cancelToken != 0) {
        _parts.cancelButton->OnClick().RemoveListener(_cancelToken);
    }
    _okToken = _cancelToken = 0;
}

void RateScreenUI::SetTimings(float fadeDuration, float clickDuration, float backgroundAlpha) {
    _fadeDuration = fadeDuration;
    _clickDuration = clickDuration;
    _backgroundAlpha = backgroundAlpha;
}

void RateScreenUI::Show(std::function<void(bool ok)> onAnswer) {
    // Showing again before an answer replaces the callback; the earlier one is never called.
    _onAnswer = std::move(onAnswer);
    // A hide still running would otherwise end by deactivating the panel just shown.
    UITweens::Kill(_animation);
    GetGameObject().SetActive(true);
    auto sequence = Engine::Tweens::Sequence();
    if (_parts.background) {
        // Start values are set by hand because a hide cut off halfway leaves the alpha and scale
        // somewhere in between.
        _parts.background->SetAlpha(0.0f);
        sequence->Append(
            UITweens::FadeGraphic(*_parts.background, _backgroundAlpha, _fadeDuration));
    }
    if (_parts.main) {
        _parts.main->GetTransform().SetLocalScale(glm::vec3(0.0f));
        sequence->Join(Engine::Tweens::Scale(_parts.main->GetTransform(), 1.0f, _fadeDuration)
                           ->SetEase(Engine::Ease::OutBack));
    }
    sequence->SetLink(GetGameObject());
    _animation = sequence;
}

void RateScreenUI::Answer(Engine::Button& button, bool ok) {
    // Both buttons draw on the same callback, so emptying it before the animation starts makes any
    // further press return below.
    auto onAnswer = std::exchange(_onAnswer, nullptr);
    if (!onAnswer) return;
    UITweens::Kill(_click);
    Engine::Transform& t = button.GetTransform();
    auto sequence = Engine::Tweens::Sequence();
    // The callback is captured by copy, so it outlives this call. With the default 0.1 s, the
    // answer comes after 0.1 s and the button is back after 0.2 s.
    sequence->Append(Engine::Tweens::Scale(t, kPressedScale, _clickDuration))
        ->AppendCallback([onAnswer, ok] { onAnswer(ok); })
        ->Append(Engine::Tweens::Scale(t, 1.0f, _clickDuration)->SetEase(Engine::Ease::OutBack))
        ->SetLink(GetGameObject());
    _click = sequence;
}

void RateScreenUI::Hide() {
    if (!GetGameObject().ActiveSelf()) return;
    UITweens::Kill(_animation);
    auto sequence = Engine::Tweens::Sequence();
    if (_parts.main) {
        sequence->Append(Engine::Tweens::Scale(_parts.main->GetTransform(), 0.0f, _fadeDuration)
                             ->SetEase(Engine::Ease::InCubic));
    }
    if (_parts.background) {
        sequence->Join(UITweens::FadeGraphic(*_parts.background, 0.0f, _fadeDuration));
    }
    // Appended rather than joined, so the panel stays active until both the scale and the fade
    // have ended.
    sequence->AppendCallback([this] { GetGameObject().SetActive(false); })
        ->SetLink(GetGameObject());
    _animation = sequence;
}

void RateScreenUI::OnDestroy() {
    UITweens::Kill(_animation);
    UITweens::Kill(_click);
}

}  // namespace Zorbit
