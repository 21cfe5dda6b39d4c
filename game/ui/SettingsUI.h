#pragma once
// SettingsUI: the settings panel: the haptics switch, the sound and scream volumes, and a close
// button.
//
// Contract:
// - One frame after the panel starts (its first frame shown), and once the storage is given
//   (Construct or Setup), the switch is bound to GameStorage::Haptic, the two sliders to
//   GameStorage::SoundLevel and GameStorage::ScreamLevel, and the close button to Hide(). Every
//   edit is one write of the stored setting (which stores it at once). Binding this late means
//   the storage has long been loaded, so the switch's knob is placed at the stored value at once
//   instead of sliding there from the zero value.
// - Show(onClose): remembers onClose, activates the panel, makes it interactable, and pops the
//   content in (scale 0 to 1 over Duration(), ease in-cubic, while the background fades from
//   where it is to the background alpha, then a punch of the scale by 0.15 over Duration(),
//   5 vibrations, elasticity 1).
// - Hide() (also the close button): non-interactable at once; the content scales to 0 (in-cubic)
//   while the background fades out; then the panel is deactivated and the remembered callback
//   runs, exactly once per Show. Hide on a hidden panel does nothing.

#include <functional>

#include "engine/core/Component.h"
#include "engine/di/IInjectable.h"
#include "engine/rx/SerialDisposable.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIEvent.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace Engine

namespace Zorbit {

class GameStorage;
class SliderUI;
class ToggleUI;

class SettingsUI : public Engine::Component, public Engine::IInjectable {
public:
    struct Parts {
        Engine::Image* background = nullptr;
        Engine::RectTransform* content = nullptr;
        Engine::CanvasGroup* group = nullptr;
        ToggleUI* haptic = nullptr;
        SliderUI* soundSlider = nullptr;
        SliderUI* screamSlider = nullptr;
        Engine::Button* closeButton = nullptr;
    };

    void SetParts(const Parts& parts);
    void Construct(Engine::DiContainer& container) override;
    void Setup(GameStorage& storage);

    void Show(std::function<void()> onClose);
    void Hide();

    bool IsInteractable() const;
    void SetIsInteractable(bool value);
    float Duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds; }
    void SetBackgroundFade(float alpha) { _backgroundFade = alpha; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void BindWhenReady();

    Parts _parts;
    GameStorage* _storage = nullptr;
    bool _frameAfterStart = false;
    bool _bound = false;
    Engine::SerialDisposable _nextFrame;
    float _duration = 0.25f;
    float _backgroundFade = 0.6f;
    std::function<void()> _onClose;
    Engine::UIEvent<>::Token _closeToken = 0;
    Engine::TweenPtr _animation;
};

}  // namespace Zorbit
