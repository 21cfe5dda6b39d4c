#pragma once
// SettingsUI: the settings panel: the haptics switch, the sound and scream volumes, and a close
// button.
//
// Contract:
// - From Construct (or Setup) on, the switch shows and writes GameStorage::Haptic, and the two
//   sliders GameStorage::SoundLevel and GameStorage::ScreamLevel; every edit is one write of the
//   stored setting (which stores it at once). Edits are only possible while the panel is shown,
//   so after the storage was loaded.
// - Show(onClose): remembers onClose, activates the panel, makes it interactable, and pops the
//   content in (scale 0 to 1 over Duration(), ease in-cubic, while the background fades to the
//   background alpha, then a punch of the scale by 0.15 over Duration(), 5 vibrations).
// - Hide() (also the close button): non-interactable at once; the content scales to 0 (in-cubic)
//   while the background fades out; then the panel is deactivated and the remembered callback
//   runs, exactly once per Show. Hide on a hidden panel does nothing.

#include <functional>

#include "engine/core/Component.h"
#include "engine/di/IInjectable.h"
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
    void OnDestroy() override;

private:
    Parts _parts;
    float _duration = 0.25f;
    float _backgroundFade = 0.6f;
    std::function<void()> _onClose;
    Engine::UIEvent<>::Token _closeToken = 0;
    Engine::TweenPtr _animation;
};

}  // namespace Zorbit
