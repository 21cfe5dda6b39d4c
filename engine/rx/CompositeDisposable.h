#pragma once
// CompositeDisposable: a bag of disposables disposed together (a service's or view's
// subscriptions).
//
// Contract:
// - Add(item) after the composite was disposed disposes the item at once.
// - Remove(item) takes the item out and disposes it; returns whether it was held.
// - Clear() disposes every item and leaves the composite usable; Dispose() does the same
//   and makes it disposed for good. Destroying the composite disposes its items.
// - Items are disposed in the order they were added. An item's Dispose may add or remove
//   items of the same composite: an item added during Clear stays, one added during
//   Dispose is disposed at once, and one removed while its batch is being disposed is
//   still disposed exactly once.

#include <vector>

#include "engine/rx/IDisposable.h"

namespace Engine {

class CompositeDisposable final : public IDisposable {
public:
    CompositeDisposable() = default;
    ~CompositeDisposable() override;
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;

    void Add(Disposable item);
    bool Remove(const Disposable& item);
    void Clear();
    void Dispose() override;
    bool IsDisposed() const override { return _disposed; }
    // Items currently held (disposed-by-Clear items are gone).
    int Count() const { return static_cast<int>(_items.size()); }

private:
    std::vector<Disposable> _items;
    bool _disposed = false;
};

}  // namespace Engine
