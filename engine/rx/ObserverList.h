#pragma once
// ObserverList<T>: the subscriber list behind subjects and properties. Single-threaded,
// re-entrant, and safe against its owner dying mid-notification.
//
// Contract:
// - Observers are notified in subscription order. One added during a notification does
//   not receive that value; one removed during it and not yet called is not called.
// - Notify(value) delivers every value to every observer present at its start.
//   NotifyLatest(value) is for value holders: if a newer NotifyLatest starts while a
//   round is running (an observer set the property), the rest of the older round is
//   dropped, since those observers receive the newer value from the nested round and
//   nobody sees a stale value last.
// - Complete() sends completion once and drops every observer; later Adds receive the
//   given initial value (if any) and completion at once; later notifications are ignored.
// - The list keeps each observer (and what it captured) alive until it is removed, the
//   list completes or the list is destroyed. Subscriptions hold weak references only,
//   so disposing one after the list is gone does nothing and no cycle can form.
// - The list must be owned by a shared_ptr (possibly an aliasing one into its owner's
//   state), and callers hold that pointer for the duration of a notification.

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "engine/rx/Disposable.h"
#include "engine/rx/Observer.h"

namespace Engine {

template <class T>
class ObserverList {
public:
    // Adds `observer` and, if `initial` is given, hands it a copy of *initial at once.
    static Disposable Add(const std::shared_ptr<ObserverList>& list, Observer<T> observer,
                          const T* initial = nullptr);

    void Notify(const T& value) { Deliver(value, false); }
    void NotifyLatest(const T& value) { Deliver(value, true); }
    void Complete();

    bool IsCompleted() const { return _completed; }
    bool HasObservers() const;

private:
    struct Entry {
        Observer<T> observer;
        bool active = true;
    };
    class Subscription;

    void Deliver(const T& value, bool latestOnly);
    void Compact();

    std::vector<std::shared_ptr<Entry>> _entries;
    int _depth = 0;  // notifications in progress; entries are only erased at depth 0
    bool _hasInactive = false;
    bool _completed = false;
    unsigned long long _round = 0;
};

template <class T>
class ObserverList<T>::Subscription final : public IDisposable {
public:
    Subscription(std::weak_ptr<ObserverList> list, std::weak_ptr<Entry> entry)
        : _list(std::move(list)), _entry(std::move(entry)) {}

    void Dispose() override {
        if (_disposed) return;
        _disposed = true;
        auto entry = _entry.lock();
        if (!entry) return;
        entry->active = false;
        if (auto list = _list.lock()) {
            list->_hasInactive = true;
            if (list->_depth == 0) list->Compact();
        }
    }
    bool IsDisposed() const override { return _disposed; }

private:
    std::weak_ptr<ObserverList> _list;
    std::weak_ptr<Entry> _entry;
    bool _disposed = false;
};

template <class T>
Disposable ObserverList<T>::Add(const std::shared_ptr<ObserverList>& list, Observer<T> observer,
                                const T* initial) {
    if (list->_completed) {
        if (initial) {
            T copy = *initial;
            observer.OnNext(copy);
        }
        observer.OnCompleted();
        return EmptyDisposable();
    }
    auto entry = std::make_shared<Entry>(Entry{std::move(observer), true});
    list->_entries.push_back(entry);
    Disposable subscription = std::make_shared<Subscription>(list, entry);
    if (initial) {
        // A copy: the observer may set a new value while it still reads this one.
        T copy = *initial;
        entry->observer.OnNext(copy);
    }
    return subscription;
}

template <class T>
void ObserverList<T>::Deliver(const T& value, bool latestOnly) {
    if (_completed) return;
    const auto round = ++_round;
    ++_depth;
    // Index, not iterators: observers may subscribe (push_back) while we run.
    const std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count && i < _entries.size(); ++i) {
        if (latestOnly && _round != round) break;
        std::shared_ptr<Entry> entry = _entries[i];  // alive through the call
        if (entry->active) entry->observer.OnNext(value);
    }
    if (--_depth == 0 && _hasInactive) Compact();
}

template <class T>
void ObserverList<T>::Complete() {
    if (_completed) return;
    _completed = true;
    ++_depth;
    const std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count && i < _entries.size(); ++i) {
        std::shared_ptr<Entry> entry = _entries[i];
        if (!entry->active) continue;
        entry->active = false;
        entry->observer.OnCompleted();
    }
    _hasInactive = true;
    if (--_depth == 0) Compact();
}

template <class T>
bool ObserverList<T>::HasObservers() const {
    for (const auto& entry : _entries) {
        if (entry->active) return true;
    }
    return false;
}

template <class T>
void ObserverList<T>::Compact() {
    // Removed observers are destroyed after the list is consistent again: their captures'
    // destructors may dispose other subscriptions of this very list.
    std::vector<std::shared_ptr<Entry>> kept;
    std::vector<std::shared_ptr<Entry>> removed;
    for (auto& entry : _entries) (entry->active ? kept : removed).push_back(std::move(entry));
    _entries = std::move(kept);
    _hasInactive = false;
}

}  // namespace Engine
