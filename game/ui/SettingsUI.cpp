/*
 * Binds a panel's controls to stored settings and plays its opening and closing animations.
 * SetParts, Setup and the timer set by Start each call BindWhenReady, which acts once the storage
 * and the frame delay are both there, so their order does not matter. Show and Hide share
 * _animation, each killing the previous one first. The callback given to Show waits in _onClose
 * until the closing sequence ends.
 */
#include "game/ui/SettingsUI.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/rx/FrameTimer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/storage/GameStorage.h"
#include "game/ui/SliderUI.h"
#include "game/ui/ToggleUI.h"
#include "game/ui/UITweens.h"

namespace Zorbit {

namespace {
constexpr float kPunch = 0.15f;
constexpr int kPunchVibrato = 5;
}  // namespace

void SettingsUI::SetParts(const Parts& parts) {
    if (_parts.closeButton && _closeToken != 0) {
        _parts.closeButton->OnClick().RemoveListener(_closeToken);
    }
    _parts = parts;
    _closeToken = 0;
    // New parts have no bindings yet, so the next BindWhenReady must run in full again.
    _bound = false;
    BindWhenReady();
}

void SettingsUI::Construct(Engine::DiContainer& container) {
    Setup(container.Resolve<GameStorage>());
}

void SettingsUI::Setup(GameStorage& storage) {
    _storage = &storage;
    _bound = false;
    BindWhenReady();
}

void SettingsUI::Start() {
    // A zero delay fires in the next frame's timer step.
    _nextFrame.Set(Engine::FrameTimer::Once(0.0, true, [this](long long) {
        _frameAfterStart = true;
        BindWhenReady();
    }));
}

// Returns without effect until its conditions hold, so callers need not check them. The storage is
// captured by reference in the setters and must outlive the controls' use of them.
void SettingsUI::BindWhenReady() {
    if (_bound || !_frameAfterStart || !_storage) return;
    _bound = true;
    GameStorage& storage = *_storage;
    // A second Setup clears _bound but keeps the token, and this check then prevents a second Hide
    // listener on the same button.
    if (_parts.closeButton && _closeToken == 0) {
        _closeToken = _parts.closeButton->OnClick().AddListener([this] { Hide(); });
    }
    if (_parts.haptic) {
        _parts.haptic->Bind(storage.Haptic.AsObservable(),
                            [&storage](bool on) { storage.Haptic.SetValue(on); });
    }
    if (_parts.soundSlider) {
        _parts.soundSlider->Bind(storage.SoundLevel.AsObservable(),
                                 [&storage](float v) { storage.SoundLevel.SetValue(v); });
    }
    if (_parts.screamSlider) {
        _parts.screamSlider->Bind(storage.ScreamLevel.AsObservable(),
                                  [&storage](float v) { storage.ScreamLevel.SetValue(v); });
    }
}

// The group's raycast blocking is the only record of this state, so without a group the answer is
// false.
bool SettingsUI::IsInteractable() const {
    return _parts.group && _parts.group->BlocksRaycasts();
}

void SettingsUI::SetIsInteractable(bool value) {
    if (_parts.group) _parts.group->SetBlocksRaycasts(value);
}

void SettingsUI::Show(std::function<void()> onClose) {
    _onClose = std::move(onClose);
    UITweens::Kill(_animation);
    GetGameObject().SetActive(true);
    SetIsInteractable(true);
    auto sequence = Engine::Tweens::Sequence();
    if (_parts.content) {
        Engine::Transform& content = _parts.content->GetTransform();
        // Set before the sequence is built so that the content grows from 0 whatever scale an
        // earlier Hide left it at.
        content.SetLocalScale(glm::vec3(0.0f));
        sequence->Append(
            Engine::Tweens::Scale(content, 1.0f, _duration)->SetEase(Engine::Ease::InCubic));
    }
    if (_parts.background) {
        sequence->Join(UITweens::FadeGraphic(*_parts.background, _backgroundFade, _duration));
    }
    if (_parts.content) {
        // Appended after the joined fade, so it starts once the scale-in is over; with the default
        // 0.25 s duration the whole opening takes 0.5 s.
        sequence->Append(Engine::Tweens::PunchScale(
            _parts.content->GetTransform(), glm::vec3(kPunch), _duration, kPunchVibrato, 1.0f));
    }
    sequence->SetLink(GetGameObject());
    _animation = sequence;
}

void SettingsUI::Hide() {
    // The panel stays active until the closing sequence ends, so a second Hide during closing
    // passes this check and starts the closing again.
    if (!GetGameObject().ActiveSelf()) return;
    SetIsInteractable(false);
    UITweens::Kill(_animation);
    auto sequence = Engine::Tweens::Sequence();
    if (_parts.content) {
        sequence->Append(Engine::Tweens::Scale(_parts.content->GetTransform(), 0.0f, _duration)
                             ->SetEase(Engine::Ease::InCubic));
    }
    if (_parts.background) {
        sequence->Join(UITweens::FadeGraphic(*_parts.background, 0.0f, _duration));
    }
    // Deactivates first and empties _onClose before calling it, so a callback that calls Show
    // again leaves the panel active and its new callback in place.
    sequence->AppendCallback([this] {
        GetGameObject().SetActive(false);
        if (auto onClose = std::exchange(_onClose, nullptr)) onClose();
    });
    sequence->SetLink(GetGameObject());
    _animation = sequence;
}

void SettingsUI::OnDestroy() {
    _nextFrame.Dispose();
    UITweens::Kill(_animation);
}

}  // namespace Zorbit
