/*
 * Coordinates the sweeping pointer and the row of cells: it starts them together, stops the
 * pointer, and reads the pointer's factor to pick a cell. Highlighting and Multiplicator both use
 * that same factor, so the lit cell and the reported multiplier match. Most calls skip a part that
 * is not set, but Multiplicator requires both.
 */
#include "game/ui/SpinnerLineUI.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "game/ui/ResultShowTweens.h"
#include "game/ui/SpinnerLineCellContainerUI.h"
#include "game/ui/SpinnerLinePointerUI.h"

namespace Zorbit {

Engine::TweenPtr SpinnerLineUI::ShowAndPlay(bool isComplete) {
    GetGameObject().SetActive(isComplete);
    if (!isComplete) return ResultShowTweens::Nothing();
    if (_spinnerPointer) _spinnerPointer->Setup();
    if (_cellContainer) _cellContainer->Setup();
    Play();
    return ResultShowTweens::ScaleIn(GetTransform(), _showDuration);
}

void SpinnerLineUI::Play() {
    if (_cellContainer) _cellContainer->UnhighlightAll();
    if (_spinnerPointer) _spinnerPointer->Play();
}

void SpinnerLineUI::Stop() {
    if (_spinnerPointer) _spinnerPointer->Stop();
}

void SpinnerLineUI::StopAndHighlight() {
    // The pointer stops first, so the factor read below is the one it rests on.
    Stop();
    if (_cellContainer && _spinnerPointer) {
        _cellContainer->Highlight(_spinnerPointer->GetModel().Factor().Value());
    }
}

// Set both parts before the first call: the stream is built once and stays tied to the pointer and
// cells it found then. Both must outlive its use.
const Engine::ReadOnlyReactiveProperty<int>& SpinnerLineUI::Multiplicator() {
    if (!_multiplicator) {
        if (!_spinnerPointer || !_cellContainer) {
            // There is no property to return a reference to without both parts, so this throws
            // instead of skipping.
            throw std::logic_error("SpinnerLineUI needs its pointer and its cells");
        }
        SpinnerLineCellContainerUI* cells = _cellContainer;
        _multiplicator.emplace(_spinnerPointer->GetModel()
                                   .Factor()
                                   .Select([cells](float f) { return cells->GetMultiplicator(f); })
                                   .ToReadOnlyReactiveProperty());
    }
    return *_multiplicator;
}

}  // namespace Zorbit
