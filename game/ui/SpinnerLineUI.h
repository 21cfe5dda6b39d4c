#pragma once
// SpinnerLineUI: the result screen's multiplier spinner: a pointer sweeping over a row of cells.
//
// Contract:
// - ShowAndPlay(isComplete): on a failed level the spinner is deactivated and the tween is empty.
//   Otherwise it is activated, the pointer is set up (back at its start), the cell labels are
//   written, Play() runs at once (so the pointer already moves while the show sequence waits),
//   and the returned tween scales the spinner in from 0 over ShowDuration().
// - Play(): unhighlights every cell and starts the pointer. Stop(): stops it.
//   StopAndHighlight(): stops it and highlights the cell under the current factor.
// - Multiplicator(): the multiplier of the cell under the pointer's factor, made on first use,
//   notifying only when it changes; a new subscriber gets the current one at once.

#include <optional>

#include "engine/core/Component.h"
#include "engine/rx/ReadOnlyReactiveProperty.h"
#include "engine/tween/Tween.h"

namespace Zorbit {

class SpinnerLineCellContainerUI;
class SpinnerLinePointerUI;

class SpinnerLineUI : public Engine::Component {
public:
    void SetParts(SpinnerLinePointerUI* pointer, SpinnerLineCellContainerUI* cells) {
        _spinnerPointer = pointer;
        _cellContainer = cells;
    }
    float ShowDuration() const { return _showDuration; }
    void SetShowDuration(float seconds) { _showDuration = seconds; }
    SpinnerLinePointerUI* Pointer() const { return _spinnerPointer; }
    SpinnerLineCellContainerUI* CellContainer() const { return _cellContainer; }

    Engine::TweenPtr ShowAndPlay(bool isComplete);
    void Play();
    void Stop();
    void StopAndHighlight();
    const Engine::ReadOnlyReactiveProperty<int>& Multiplicator();

private:
    SpinnerLinePointerUI* _spinnerPointer = nullptr;
    SpinnerLineCellContainerUI* _cellContainer = nullptr;
    float _showDuration = 0.3f;
    std::optional<Engine::ReadOnlyReactiveProperty<int>> _multiplicator;
};

}  // namespace Zorbit
