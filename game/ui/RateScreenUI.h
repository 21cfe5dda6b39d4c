#pragma once
// RateScreenUI: the "do you like the game?" panel with an OK and a cancel button. Hidden until
// shown.
//
// Contract:
// - Show(onAnswer): remembers onAnswer, activates the panel, makes the background transparent and
//   the panel's scale 0, then fades the background to the background alpha over the fade
//   duration while the panel scales to 1 (ease out-back).
// - A click of OK or cancel scales that button to 0.8 over the click duration, then answers
//   (true for OK, false for cancel), then scales the button back to 1 (ease out-back). The answer
//   is given once per Show: a later click of either button answers nothing.
// - Hide(): the panel scales to 0 over the fade duration (ease in-cubic) while the background
//   fades out, then the panel is deactivated. Hide on a hidden panel does nothing.

#include <functional>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIEvent.h"

namespace Engine {
class Button;
class Image;
class RectTransform;
}  // namespace Engine

namespace Zorbit {

class RateScreenUI : public Engine::Component {
public:
    struct Parts {
        Engine::Button* cancelButton = nullptr;
        Engine::Button* okButton = nullptr;
        Engine::Image* background = nullptr;
        Engine::RectTransform* main = nullptr;
    };

    void SetParts(const Parts& parts);
    void SetTimings(float fadeDuration, float clickDuration, float backgroundAlpha);

    void Show(std::function<void(bool ok)> onAnswer);
    void Hide();

protected:
    void OnDestroy() override;

private:
    void Answer(Engine::Button& button, bool ok);
    void Unlisten();

    Parts _parts;
    float _fadeDuration = 0.3f;
    float _clickDuration = 0.1f;
    float _backgroundAlpha = 0.6f;
    std::function<void(bool)> _onAnswer;
    Engine::UIEvent<>::Token _okToken = 0;
    Engine::UIEvent<>::Token _cancelToken = 0;
    Engine::TweenPtr _animation;
    Engine::TweenPtr _click;
};

}  // namespace Zorbit
