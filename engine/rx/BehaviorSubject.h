#pragma once
// BehaviorSubject<T>: a Subject that remembers its latest value.
//
// Contract:
// - A new subscriber receives the current value at once, during Subscribe, then every
//   later value. After OnCompleted it receives completion only.
// - OnNext stores the value, then notifies like Subject: every subscriber receives every
//   value, even if a subscriber pushes a newer one meanwhile.
// - Destroying it drops subscribers silently, as Subject does. Not copyable or movable.

#include <memory>
#include <utility>

#include "engine/rx/Observable.h"
#include "engine/rx/ObserverList.h"

namespace Engine {

template <class T>
class BehaviorSubject : public Observable<T> {
public:
    explicit BehaviorSubject(T initialValue = T{})
        : BehaviorSubject(std::make_shared<State>(std::move(initialValue))) {}
    BehaviorSubject(const BehaviorSubject&) = delete;
    BehaviorSubject& operator=(const BehaviorSubject&) = delete;

    const T& Value() const { return _state->value; }
    void OnNext(const T& value) {
        auto state = _state;  // this subject may be destroyed by a subscriber
        if (state->list.IsCompleted()) return;
        T copy = value;  // `value` may alias the stored value
        state->value = copy;
        state->list.Notify(copy);
    }
    void OnCompleted() {
        auto state = _state;
        state->list.Complete();
    }
    bool HasObservers() const { return _state->list.HasObservers(); }

private:
    struct State {
        explicit State(T initial) : value(std::move(initial)) {}
        T value;
        ObserverList<T> list;
    };

    explicit BehaviorSubject(std::shared_ptr<State> state)
        : Observable<T>([weak = std::weak_ptr<State>(state)](Observer<T> observer) {
              auto s = weak.lock();
              if (!s) return EmptyDisposable();
              const T* initial = s->list.IsCompleted() ? nullptr : &s->value;
              return ObserverList<T>::Add(std::shared_ptr<ObserverList<T>>(s, &s->list),
                                          std::move(observer), initial);
          }),
          _state(std::move(state)) {}

    std::shared_ptr<State> _state;
};

}  // namespace Engine
