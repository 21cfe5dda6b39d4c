#pragma once
// Observable<T>: a stream as a value. Copying an Observable copies the recipe, not a
// subscription; every Subscribe starts a fresh, independent subscription.
//
// Contract:
// - Subscribe(onNext[, onCompleted]) returns a Disposable that ends the subscription.
//   onNext may take `const T&` or nothing. Dropping the handle does not unsubscribe.
// - Operators return new Observables. Each subscription of an operator subscribes to its
//   source; disposing it disposes what it holds upstream, including pending timers.
//   Completion propagates downstream.
// - A default-constructed Observable never emits and never completes.
// - Everything runs on one thread. A source keeps an observer alive while calling it, so
//   any callback may dispose its own subscription, subscribe more, or destroy the source.
// - Subjects and properties derive from Observable<T>, so they convert to it implicitly
//   and carry every operator; AsObservable() hides the producer side explicitly.
// - Sources on the frame (EveryUpdate, EveryLateUpdate, Timer, Interval) are static
//   members; with T defaulting to Unit they read Observable<>::EveryUpdate().

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/rx/Disposable.h"
#include "engine/rx/Observer.h"
#include "engine/rx/Unit.h"

namespace Engine {

template <class T>
class ReadOnlyReactiveProperty;

template <class T = Unit>
class Observable {
public:
    using ValueType = T;
    using SubscribeFunction = std::function<Disposable(Observer<T>)>;

    Observable() = default;
    // A custom source. `subscribe` must keep the observer alive while calling it and must
    // not let the returned Disposable own the observer (weak references only).
    explicit Observable(SubscribeFunction subscribe) : _subscribe(std::move(subscribe)) {}

    Disposable Subscribe(Observer<T> observer) const;
    template <class OnNext>
    Disposable Subscribe(OnNext&& onNext) const;
    template <class OnNext, class OnCompleted>
    Disposable Subscribe(OnNext&& onNext, OnCompleted&& onCompleted) const;

    Observable<T> AsObservable() const { return Observable<T>(_subscribe); }

    // --- Operators -------------------------------------------------------------------
    // Values for which pred(value) is true.
    template <class Pred>
    Observable<T> Where(Pred pred) const;
    // fn(value) for every value; the result type is the new stream's type.
    template <class Fn>
    auto Select(Fn fn) const -> Observable<std::decay_t<std::invoke_result_t<Fn&, const T&>>>;
    // The first value (matching pred), then completion; unsubscribes from the source at
    // once. A source that completes first completes the result without a value.
    Observable<T> First() const { return Take(1); }
    template <class Pred>
    Observable<T> First(Pred pred) const {
        return Where(std::move(pred)).Take(1);
    }
    // At most `count` values, then completion and unsubscription; Take(0) completes on
    // subscription without subscribing to the source.
    Observable<T> Take(int count) const;
    // Drops the first `count` values of each subscription.
    Observable<T> Skip(int count) const;
    // Values different (operator==) from the one before; the first always passes.
    Observable<T> DistinctUntilChanged() const;
    // Runs fn(value) before passing the value on.
    template <class Fn>
    Observable<T> Do(Fn fn) const;
    // (previous, current) from the second value on.
    Observable<std::pair<T, T>> Pairwise() const;
    // Emits the latest value once `seconds` passed with no new value; every new value
    // restarts the wait. Measured like Timer (FrameTimer.h). When the source completes, a
    // pending value is delivered at once, then completion.
    Observable<T> Throttle(double seconds, bool unscaled = false) const;
    // Values of this and every other stream as they come; completes when all complete.
    // MergeAll does the same for a list built at run time (none: completes at once).
    template <class... Others>
    Observable<T> Merge(const Others&... others) const;
    static Observable<T> MergeAll(std::vector<Observable<T>> sources);
    // A property that follows this stream (ReadOnlyReactiveProperty.h).
    ReadOnlyReactiveProperty<T> ToReadOnlyReactiveProperty() const;
    ReadOnlyReactiveProperty<T> ToReadOnlyReactiveProperty(T initialValue) const;

    // --- Sources on the frame ---------------------------------------------------------
    // Unit in every FrameEvents Update / LateUpdate phase. Subscribing during a run of
    // that phase first emits in the next frame. Never completes.
    static Observable<Unit> EveryUpdate();
    static Observable<Unit> EveryLateUpdate();
    // 0 once after `seconds`, then completion (FrameTimer.h for how time is counted).
    static Observable<long long> Timer(double seconds, bool unscaled = false);
    // 0, 1, 2, ... at due, due + period, ...; never completes.
    static Observable<long long> Timer(double dueSeconds, double periodSeconds,
                                       bool unscaled = false);
    static Observable<long long> Interval(double periodSeconds, bool unscaled = false) {
        return Timer(periodSeconds, periodSeconds, unscaled);
    }

private:
    template <class F>
    static std::function<void(const T&)> WrapOnNext(F&& onNext);

    SubscribeFunction _subscribe;
};

}  // namespace Engine

#include "engine/rx/ReadOnlyReactiveProperty.h"
#include "engine/rx/detail/ObservableOperators.h"
