#pragma once
// ResultScreenRestartButtonUI: the only way on after a defeat.
//
// Contract of Show(isComplete): shown only on a failed level, scaling in from 0 over
// ShowDuration(); after a victory it is deactivated and the returned tween is empty.

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIEvent.h"

namespace Engine {
class Button;
}

namespace Zorbit {

class ResultScreenRestartButtonUI : public Engine::Component {
public:
    void SetButton(Engine::Button* button) { _button = button; }
    void SetShowDuration(float seconds) { _showDuration = seconds; }
    Engine::UIEvent<>& Clicked();

    Engine::TweenPtr Show(bool isComplete);

private:
    Engine::Button* _button = nullptr;
    float _showDuration = 0.3f;
};

}  // namespace Zorbit
