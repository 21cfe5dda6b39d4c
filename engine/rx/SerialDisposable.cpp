/*
 * Swaps and ends one held item, detaching it before its Dispose runs so that re-entrant calls see
 * the updated state.
 */
#include "engine/rx/SerialDisposable.h"

#include <utility>

namespace Engine {

SerialDisposable::~SerialDisposable() {
    Dispose();
}

void SerialDisposable::Set(Disposable next) {
    if (_disposed) {
        if (next) next->Dispose();
        return;
    }
    // Otherwise re-setting the held item would dispose it while it stays stored.
    if (next == _current) return;
    Disposable previous = std::exchange(_current, std::move(next));
    if (previous) previous->Dispose();
}

void SerialDisposable::Dispose() {
    if (_disposed) return;
    _disposed = true;
    Disposable previous = std::move(_current);
    _current = nullptr;
    if (previous) previous->Dispose();
}

}  // namespace Engine
