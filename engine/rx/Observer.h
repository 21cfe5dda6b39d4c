#pragma once
// Observer<T>: the receiving end of a stream, a cheap shared handle to an onNext and an
// optional onCompleted callback.
//
// Contract:
// - Copies share the same callbacks, so operators can hold their downstream observer in
//   several places without copying whole chains.
// - A call keeps the callbacks alive until it returns, even if the callback drops the
//   last other handle (a subscription disposed from inside its own onNext).
// - There is no error channel: an exception thrown by a callback propagates to whoever
//   pushed the value.

#include <functional>
#include <memory>
#include <utility>

namespace Engine {

template <class T>
class Observer {
public:
    // An observer that ignores everything.
    Observer() = default;
    explicit Observer(std::function<void(const T&)> onNext, std::function<void()> onCompleted = {})
        : _callbacks(std::make_shared<const Callbacks>(
              Callbacks{std::move(onNext), std::move(onCompleted)})) {}

    void OnNext(const T& value) const {
        auto callbacks = _callbacks;
        if (callbacks && callbacks->onNext) callbacks->onNext(value);
    }
    void OnCompleted() const {
        auto callbacks = _callbacks;
        if (callbacks && callbacks->onCompleted) callbacks->onCompleted();
    }

private:
    struct Callbacks {
        std::function<void(const T&)> onNext;
        std::function<void()> onCompleted;
    };
    std::shared_ptr<const Callbacks> _callbacks;
};

}  // namespace Engine
