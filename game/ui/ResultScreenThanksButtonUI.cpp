/*
 * Switches the button on or off at once, while only its label fades in late.
 */
#include "game/ui/ResultScreenThanksButtonUI.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/ResultShowTweens.h"
#include "game/ui/UITweens.h"

namespace Zorbit {

void ResultScreenThanksButtonUI::SetParts(Engine::Text* textMesh, Engine::Button* button) {
    _textMesh = textMesh;
    _button = button;
    if (_textMesh) _shownAlpha = _textMesh->Alpha();
}

Engine::UIEvent<>& ResultScreenThanksButtonUI::Clicked() {
    if (!_button) throw std::logic_error("ResultScreenThanksButtonUI has no button");
    return _button->OnClick();
}

Engine::TweenPtr ResultScreenThanksButtonUI::Show(bool isComplete) {
    // Runs before the text check, so a button without a label still appears, just without a fade.
    GetGameObject().SetActive(isComplete);
    if (!isComplete || !_textMesh) return ResultShowTweens::Nothing();
    // Cleared now, not when the fade starts, or the label would be visible during the delay. By
    // default it is fully shown after 1.5 + 0.4 = 1.9 s.
    _textMesh->SetAlpha(0.0f);
    return UITweens::FadeGraphic(*_textMesh, _shownAlpha, _showDuration)
        ->SetDelay(_showDelayDuration);
}

}  // namespace Zorbit
