#pragma once
// ResultScreenThanksButtonUI: the quiet way on after a victory: take the plain reward.
//
// Contract of Show(isComplete): shown only on a complete level; its label's alpha is set to 0
// and, after ShowDelayDuration(), fades back over ShowDuration() to the alpha the label had when
// it was given, so the advert offer is read first. The button itself takes presses from the
// start. On a failed level it is deactivated and the returned tween is empty.

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIEvent.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Zorbit {

class ResultScreenThanksButtonUI : public Engine::Component {
public:
    void SetParts(Engine::Text* textMesh, Engine::Button* button);
    void SetDurations(float showDelay, float show) {
        _showDelayDuration = showDelay;
        _showDuration = show;
    }
    Engine::UIEvent<>& Clicked();

    Engine::TweenPtr Show(bool isComplete);

private:
    Engine::Text* _textMesh = nullptr;
    Engine::Button* _button = nullptr;
    float _shownAlpha = 1.0f;
    float _showDelayDuration = 1.5f;
    float _showDuration = 0.4f;
};

}  // namespace Zorbit
