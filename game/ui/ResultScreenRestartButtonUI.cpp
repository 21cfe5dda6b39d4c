/*
 * Offers the button's click event and scales the button in after a defeat.
 */
#include "game/ui/ResultScreenRestartButtonUI.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/ui/ResultShowTweens.h"

namespace Zorbit {

// Throws instead of dereferencing null, so SetButton must come before the first listener is added.
Engine::UIEvent<>& ResultScreenRestartButtonUI::Clicked() {
    if (!_button) throw std::logic_error("ResultScreenRestartButtonUI has no button");
    return _button->OnClick();
}

Engine::TweenPtr ResultScreenRestartButtonUI::Show(bool isComplete) {
    return ResultShowTweens::ScaleInIf(GetGameObject(), !isComplete, _showDuration);
}

}  // namespace Zorbit
