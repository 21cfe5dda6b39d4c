/*
 * Writes one multiplier label and pulses its highlight image through a single tween handle, which
 * is killed before a new pulse starts and when the cell is disabled or destroyed.
 */
#include "game/ui/SpinnerLineCellUI.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/UITweens.h"

namespace Zorbit {

void SpinnerLineCellUI::Setup() {
    if (_textMesh) _textMesh->SetText(std::to_string(_multiplicator) + "x");
}

void SpinnerLineCellUI::Unhighlight() {
    // The tween goes first, as a live one would write over the alpha set next.
    UITweens::Kill(_highlightTween);
    if (_highlight) _highlight->SetAlpha(_minMaxFade.x);
}

void SpinnerLineCellUI::HighlightAnimate(float duration) {
    // Starting from the minimum gives the yoyo its low end; a restart in mid-pulse would otherwise
    // swing from whatever alpha was left.
    Unhighlight();
    if (!_highlight) return;
    _highlightTween = UITweens::FadeGraphic(*_highlight, _minMaxFade.y, duration)
                          ->SetEase(Engine::Ease::Linear)
                          ->SetLoops(-1, Engine::LoopType::Yoyo);
}

bool SpinnerLineCellUI::IsHighlighted() const {
    return _highlightTween && _highlightTween->IsActive();
}

void SpinnerLineCellUI::OnDisable() {
    UITweens::Kill(_highlightTween, true);
}

void SpinnerLineCellUI::OnDestroy() {
    UITweens::Kill(_highlightTween);
}

}  // namespace Zorbit
