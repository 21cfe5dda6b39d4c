#pragma once
// SerialDisposable: holds at most one disposable, replacing it over time (the current
// tween, the pending request, the subscription to "the current level").
//
// Contract:
// - Set(next) disposes the previous item (after storing `next`, so the previous item's
//   Dispose may itself call Set). Setting the item already held does nothing.
// - After Dispose(), the held item is disposed and any item set later is disposed at
//   once. Destroying the serial disposable disposes its item.

#include "engine/rx/IDisposable.h"

namespace Engine {

class SerialDisposable final : public IDisposable {
public:
    SerialDisposable() = default;
    ~SerialDisposable() override;
    SerialDisposable(const SerialDisposable&) = delete;
    SerialDisposable& operator=(const SerialDisposable&) = delete;

    void Set(Disposable next);
    // The held item; null when empty or disposed.
    const Disposable& Get() const { return _current; }
    void Dispose() override;
    bool IsDisposed() const override { return _disposed; }

private:
    Disposable _current;
    bool _disposed = false;
};

}  // namespace Engine
