#pragma once
// ReadOnlyReactiveProperty<T>: the latest value of a stream, as a property
// (`coins.Select(format).ToReadOnlyReactiveProperty()`).
//
// Contract:
// - It subscribes to the source when constructed and keeps that subscription until it is
//   destroyed (or moved-over), when it disposes it. Its own subscribers are then dropped
//   silently.
// - It notifies only on change (operator==): a source value equal to the held one is
//   swallowed. The first source value always counts as a change unless an initial value
//   was given and it is equal.
// - A new subscriber receives the current value at once if there is one (HasValue()),
//   then every change. Value() is T{} until the first value when no initial value was
//   given.
// - When the source completes, subscribers get completion; later subscribers get the
//   last value and completion.
// - Movable (the moved-from one is empty: only destroy or assign it); not copyable.
//   Moving keeps its subscribers, which follow the moved-to property.

#include <memory>
#include <utility>

#include "engine/rx/Observable.h"
#include "engine/rx/ObserverList.h"

namespace Engine {

template <class T>
class ReadOnlyReactiveProperty : public Observable<T> {
public:
    explicit ReadOnlyReactiveProperty(const Observable<T>& source)
        : ReadOnlyReactiveProperty(std::make_shared<State>()) {
        Connect(source);
    }
    ReadOnlyReactiveProperty(const Observable<T>& source, T initialValue)
        : ReadOnlyReactiveProperty(std::make_shared<State>()) {
        _state->value = std::move(initialValue);
        _state->hasValue = true;
        Connect(source);
    }
    ~ReadOnlyReactiveProperty() { Release(); }
    ReadOnlyReactiveProperty(ReadOnlyReactiveProperty&& other) noexcept
        : Observable<T>(std::move(other)), _state(std::move(other._state)) {}
    ReadOnlyReactiveProperty& operator=(ReadOnlyReactiveProperty&& other) noexcept {
        if (this != &other) {
            Release();
            Observable<T>::operator=(std::move(other));
            _state = std::move(other._state);
        }
        return *this;
    }

    const T& Value() const { return _state->value; }
    bool HasValue() const { return _state->hasValue; }
    bool HasObservers() const { return _state->list.HasObservers(); }

private:
    struct State {
        T value{};
        bool hasValue = false;
        ObserverList<T> list;
        Disposable source;
    };

    explicit ReadOnlyReactiveProperty(std::shared_ptr<State> state)
        : Observable<T>([weak = std::weak_ptr<State>(state)](Observer<T> observer) {
              auto s = weak.lock();
              if (!s) return EmptyDisposable();
              return ObserverList<T>::Add(std::shared_ptr<ObserverList<T>>(s, &s->list),
                                          std::move(observer), s->hasValue ? &s->value : nullptr);
          }),
          _state(std::move(state)) {}

    void Connect(const Observable<T>& source) {
        std::weak_ptr<State> weak = _state;
        _state->source = source.Subscribe(Observer<T>(
            [weak](const T& value) {
                auto s = weak.lock();  // also keeps the state alive through the notification
                if (!s || (s->hasValue && s->value == value)) return;
                s->value = value;
                s->hasValue = true;
                T copy = s->value;
                s->list.NotifyLatest(copy);
            },
            [weak] {
                if (auto s = weak.lock()) s->list.Complete();
            }));
    }

    void Release() {
        if (!_state) return;
        auto state = std::move(_state);
        if (auto source = std::move(state->source)) source->Dispose();
    }

    std::shared_ptr<State> _state;
};

template <class T>
ReadOnlyReactiveProperty<T> Observable<T>::ToReadOnlyReactiveProperty() const {
    return ReadOnlyReactiveProperty<T>(*this);
}

template <class T>
ReadOnlyReactiveProperty<T> Observable<T>::ToReadOnlyReactiveProperty(T initialValue) const {
    return ReadOnlyReactiveProperty<T>(*this, std::move(initialValue));
}

}  // namespace Engine
