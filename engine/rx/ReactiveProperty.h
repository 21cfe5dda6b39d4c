#pragma once
// ReactiveProperty<T>: a value that tells its subscribers whenever it is set.
//
// Contract:
// - A new subscriber receives the current value at once, during Subscribe.
// - Every SetValue notifies, even with a value equal to the current one (the game uses
//   re-sets to refresh views). For "only on change", project it with
//   ToReadOnlyReactiveProperty() or DistinctUntilChanged().
// - The value is stored before anyone is notified, so Value() inside a callback is the
//   new value. If a subscriber sets the property during a notification, the remaining
//   subscribers of the older round get only the newer value (see ObserverList.h).
// - Destroying it drops subscribers silently. Not copyable or movable.

#include <memory>
#include <utility>

#include "engine/rx/Observable.h"
#include "engine/rx/ObserverList.h"

namespace Engine {

template <class T>
class ReactiveProperty : public Observable<T> {
public:
    ReactiveProperty() : ReactiveProperty(T{}) {}
    explicit ReactiveProperty(T initialValue)
        : ReactiveProperty(std::make_shared<State>(std::move(initialValue)), 0) {}
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    const T& Value() const { return _state->value; }
    void SetValue(T value) {
        auto state = _state;  // this property may be destroyed by a subscriber
        state->value = std::move(value);
        T copy = state->value;  // a subscriber may set again while others read this one
        state->list.NotifyLatest(copy);
    }
    ReactiveProperty& operator=(T value) {
        SetValue(std::move(value));
        return *this;
    }
    bool HasObservers() const { return _state->list.HasObservers(); }

private:
    struct State {
        explicit State(T initial) : value(std::move(initial)) {}
        T value;
        ObserverList<T> list;
    };

    ReactiveProperty(std::shared_ptr<State> state, int)
        : Observable<T>([weak = std::weak_ptr<State>(state)](Observer<T> observer) {
              auto s = weak.lock();
              if (!s) return EmptyDisposable();
              return ObserverList<T>::Add(std::shared_ptr<ObserverList<T>>(s, &s->list),
                                          std::move(observer), &s->value);
          }),
          _state(std::move(state)) {}

    std::shared_ptr<State> _state;
};

}  // namespace Engine
