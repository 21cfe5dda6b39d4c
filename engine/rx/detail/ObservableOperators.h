/*
 * Builds streams as nested functions: an operator copies its source and parameters into a new
 * Observable, and its work starts only when Subscribe calls the stored function. That call climbs
 * the chain, with each operator wrapping the downstream observer in one of its own; values and
 * completion then come back down through those wrappers. Counters, remembered values and timers
 * are created inside the call, so two subscriptions to one stream share none of them. A source may
 * push values before its Subscribe returns, so Take and Throttle look at their done flag once more
 * afterwards.
 */
#pragma once
// Definitions of Observable<T>'s members (declared and documented in Observable.h).
//
// Lifetime pattern shared by the stateful operators: a subscription's state is owned by
// the observer it hands upstream (so by the source), the Disposable returned downstream
// reaches it through a weak_ptr, and the upstream Disposable it holds is itself weak. No
// handle therefore owns a chain, and no chain can own itself.
//
//   Subscribe ........ entry points and onNext adaptation
//   Where/Select/Skip/Do/DistinctUntilChanged/Pairwise ... stateless or per-subscription
//   Take ............. also First
//   Throttle, Merge .. timers and several upstreams
//   frame sources .... EveryUpdate, EveryLateUpdate, Timer, Interval

#include <cstddef>
#include <memory>
#include <optional>

#include "engine/core/FrameEvents.h"
#include "engine/rx/FrameTimer.h"
#include "engine/rx/Observable.h"

namespace Engine {

namespace detail {

// Every subscriber registers its own frame callback, and the handle is kept only to unregister it.
// OnCompleted is never sent, so such a stream ends by disposal or by an operator such as Take.
inline Observable<Unit> EveryPhase(FramePhase phase) {
    return Observable<Unit>([phase](Observer<Unit> observer) {
        auto handle = FrameEvents::Subscribe(phase, [observer] { observer.OnNext(Unit{}); });
        return MakeDisposable([handle] { FrameEvents::Unsubscribe(handle); });
    });
}

}  // namespace detail

// --- Subscribe ----------------------------------------------------------------------

template <class T>
Disposable Observable<T>::Subscribe(Observer<T> observer) const {
    // Without a subscribe function the observer gets neither a value nor a completion.
    if (!_subscribe) return EmptyDisposable();
    Disposable subscription = _subscribe(std::move(observer));
    // Replacing a null handle here lets Take, Throttle and MergeAll call Dispose on the result
    // without a check.
    return subscription ? subscription : EmptyDisposable();
}

template <class T>
template <class OnNext>
Disposable Observable<T>::Subscribe(OnNext&& onNext) const {
    // An Observer<T> argument picks the non-template overload, which wins a tie.
    return Subscribe(Observer<T>(WrapOnNext(std::forward<OnNext>(onNext))));
}

template <class T>
template <class OnNext, class OnCompleted>
Disposable Observable<T>::Subscribe(OnNext&& onNext, OnCompleted&& onCompleted) const {
    return Subscribe(Observer<T>(WrapOnNext(std::forward<OnNext>(onNext)),
                                 std::function<void()>(std::forward<OnCompleted>(onCompleted))));
}

template <class T>
template <class F>
std::function<void(const T&)> Observable<T>::WrapOnNext(F&& onNext) {
    using Fn = std::decay_t<F>;
    // The const T& form is tried first, so a callable that accepts both forms receives the value.
    if constexpr (std::is_invocable_v<Fn&, const T&>) {
        return std::function<void(const T&)>(std::forward<F>(onNext));
    } else {
        static_assert(std::is_invocable_v<Fn&>, "onNext must take const T& or nothing");
        // The lambda is mutable so that a callable whose call operator changes its own members can
        // be used.
        return [fn = Fn(std::forward<F>(onNext))](const T&) mutable { fn(); };
    }
}

// --- Stateless and per-subscription operators -----------------------------------------

template <class T>
template <class Pred>
Observable<T> Observable<T>::Where(Pred pred) const {
    // The lambda captures this copy and not `this`, so the returned stream can outlive the object
    // it was built from.
    Observable<T> source = AsObservable();
    // The inner lambda takes its own copy of pred, so a predicate that counts or remembers starts
    // afresh for each subscription.
    return Observable<T>([source, pred](Observer<T> down) {
        return source.Subscribe(Observer<T>(
            [down, pred](const T& value) mutable {
                if (pred(value)) down.OnNext(value);
            },
            [down] { down.OnCompleted(); }));
    });
}

// The result type is decayed: an fn returning const std::string& gives a stream of std::string,
// not of references.
template <class T>
template <class Fn>
auto Observable<T>::Select(Fn fn) const
    -> Observable<std::decay_t<std::invoke_result_t<Fn&, const T&>>> {
    using U = std::decay_t<std::invoke_result_t<Fn&, const T&>>;
    Observable<T> source = AsObservable();
    return Observable<U>([source, fn](Observer<U> down) {
        return source.Subscribe(
            Observer<T>([down, fn](const T& value) mutable { down.OnNext(fn(value)); },
                        [down] { down.OnCompleted(); }));
    });
}

template <class T>
Observable<T> Observable<T>::Skip(int count) const {
    Observable<T> source = AsObservable();
    return Observable<T>([source, count](Observer<T> down) {
        // Held on the heap so that copies of the observer count down together. Skip(2) on 5, 6, 7
        // passes only 7; a count of zero or less passes everything.
        auto remaining = std::make_shared<int>(count);
        return source.Subscribe(Observer<T>(
            [down, remaining](const T& value) {
                if (*remaining > 0) {
                    --*remaining;
                    return;
                }
                down.OnNext(value);
            },
            [down] { down.OnCompleted(); }));
    });
}

template <class T>
Observable<T> Observable<T>::DistinctUntilChanged() const {
    Observable<T> source = AsObservable();
    return Observable<T>([source](Observer<T> down) {
        auto last = std::make_shared<std::optional<T>>();
        return source.Subscribe(Observer<T>(
            [down, last](const T& value) {
                // An empty optional means nothing has arrived yet, so the first value passes even
                // if it equals T's default. The input 1, 1, 2, 1 gives 1, 2, 1, since only
                // neighbours are compared.
                if (*last && **last == value) return;
                *last = value;
                // The value is stored before it goes out, so one pushed back in from downstream is
                // compared with this one.
                down.OnNext(value);
            },
            [down] { down.OnCompleted(); }));
    });
}

template <class T>
template <class Fn>
Observable<T> Observable<T>::Do(Fn fn) const {
    Observable<T> source = AsObservable();
    return Observable<T>([source, fn](Observer<T> down) {
        return source.Subscribe(Observer<T>(
            [down, fn](const T& value) mutable {
                // Runs before the value is passed on, and once per subscription: two subscribers
                // mean two calls for the same source value. Completion does not call it.
                fn(value);
                down.OnNext(value);
            },
            [down] { down.OnCompleted(); }));
    });
}

template <class T>
Observable<std::pair<T, T>> Observable<T>::Pairwise() const {
    using Pair = std::pair<T, T>;
    Observable<T> source = AsObservable();
    return Observable<Pair>([source](Observer<Pair> down) {
        auto previous = std::make_shared<std::optional<T>>();
        return source.Subscribe(Observer<T>(
            [down, previous](const T& value) {
                // Stored before emitting, so a value pushed from downstream pairs with this one.
                std::optional<T> before = std::exchange(*previous, value);
                // The first value has no predecessor and emits nothing. The input 1, 2, 3 gives
                // (1,2), (2,3); a single value gives only the completion.
                if (before) down.OnNext(Pair(std::move(*before), value));
            },
            [down] { down.OnCompleted(); }));
    });
}

// --- Take (and First) -----------------------------------------------------------------

template <class T>
Observable<T> Observable<T>::Take(int count) const {
    Observable<T> source = AsObservable();
    return Observable<T>([source, count](Observer<T> down) -> Disposable {
        // Completes at once and never subscribes to the source, so the source's side effects do
        // not happen.
        if (count <= 0) {
            down.OnCompleted();
            return EmptyDisposable();
        }
        struct State {
            Observer<T> down;
            int remaining = 0;
            bool done = false;
            Disposable upstream;
        };
        auto state = std::make_shared<State>();
        state->down = down;
        state->remaining = count;
        Disposable upstream = source.Subscribe(Observer<T>(
            [state](const T& value) {
                if (state->done) return;
                // With Take(2) on 5, 6, 7, the 5 leaves one remaining and is passed on; the 6
                // reaches zero and takes the finishing path below.
                if (--state->remaining > 0) {
                    state->down.OnNext(value);
                    return;
                }
                // Unsubscribe before the last value goes out: whatever it triggers cannot
                // reach this subscription again.
                state->done = true;
                if (auto up = std::move(state->upstream)) up->Dispose();
                state->down.OnNext(value);
                state->down.OnCompleted();
            },
            [state] {
                // Once the count has been reached downstream has already been completed, so a
                // later completion from the source is dropped.
                if (state->done) return;
                state->done = true;
                state->upstream = nullptr;
                state->down.OnCompleted();
            }));
        // The source may have delivered (and finished us) during Subscribe.
        if (state->done) {
            // The handlers ran before there was a handle to store, so the subscription is ended
            // here instead.
            upstream->Dispose();
        } else {
            state->upstream = std::move(upstream);
        }
        std::weak_ptr<State> weak = state;
        // Disposal sets done without calling OnCompleted: downstream simply hears nothing more. If
        // the state is already gone there is nothing left to stop.
        return MakeDisposable([weak] {
            auto s = weak.lock();
            if (!s) return;
            s->done = true;
            if (auto up = std::move(s->upstream)) up->Dispose();
        });
    });
}

// --- Throttle -------------------------------------------------------------------------

template <class T>
Observable<T> Observable<T>::Throttle(double seconds, bool unscaled) const {
    Observable<T> source = AsObservable();
    // Emits a value only after the source has been quiet for the given time. With 0.5 seconds and
    // values at 0, 0.3 and 0.6, only the third goes out, at about 1.1.
    return Observable<T>([source, seconds, unscaled](Observer<T> down) -> Disposable {
        struct State {
            Observer<T> down;
            std::optional<T> pending;
            Disposable timer;  // the wait for the pending value; it holds this state
            Disposable upstream;
            bool done = false;

            void CancelTimer() {
                if (auto t = std::move(timer)) t->Dispose();
            }
        };
        auto state = std::make_shared<State>();
        state->down = down;
        Disposable upstream = source.Subscribe(Observer<T>(
            [state, seconds, unscaled](const T& value) {
                if (state->done) return;
                // The newest value overwrites the waiting one and the wait starts again from zero,
                // so a source that never pauses emits nothing until it completes.
                state->pending = value;
                state->CancelTimer();
                state->timer = FrameTimer::Once(seconds, unscaled, [state](long long) {
                    state->timer = nullptr;
                    if (state->done || !state->pending) return;
                    // The value is moved out and pending cleared before OnNext. Clearing
                    // afterwards would wipe a new value that downstream pushed in during the call.
                    T out = std::move(*state->pending);
                    state->pending.reset();
                    state->down.OnNext(out);
                });
            },
            [state] {
                if (state->done) return;
                // Set before the flush below, so values that downstream pushes in response are
                // ignored and completion stays the last signal.
                state->done = true;
                state->CancelTimer();
                state->upstream = nullptr;
                // Completion does not wait out the timer: a pending value is sent immediately,
                // then OnCompleted.
                if (state->pending) {
                    T out = std::move(*state->pending);
                    state->pending.reset();
                    state->down.OnNext(out);
                }
                state->down.OnCompleted();
            }));
        if (state->done) {
            upstream->Dispose();
        } else {
            state->upstream = std::move(upstream);
        }
        std::weak_ptr<State> weak = state;
        return MakeDisposable([weak] {
            auto s = weak.lock();
            if (!s) return;
            s->done = true;
            // Unlike completion, disposal discards the waiting value.
            s->pending.reset();
            s->CancelTimer();
            if (auto up = std::move(s->upstream)) up->Dispose();
        });
    });
}

// --- Merge ----------------------------------------------------------------------------

template <class T>
template <class... Others>
Observable<T> Observable<T>::Merge(const Others&... others) const {
    // With no arguments the fold is true, and the result is a merge of this stream alone.
    static_assert((std::is_convertible_v<const Others&, Observable<T>> && ...),
                  "Merge takes streams of the same value type");
    return MergeAll(std::vector<Observable<T>>{AsObservable(), Observable<T>(others)...});
}

template <class T>
Observable<T> Observable<T>::MergeAll(std::vector<Observable<T>> sources) {
    return Observable<T>([sources](Observer<T> down) -> Disposable {
        // With no sources no completion handler would ever run, so the empty case has to complete
        // here.
        if (sources.empty()) {
            down.OnCompleted();
            return EmptyDisposable();
        }
        struct State {
            Observer<T> down;
            std::size_t running = 0;
            bool done = false;
        };
        auto state = std::make_shared<State>();
        state->down = down;
        // Set to the full count before the first Subscribe. If the first of three sources
        // completes during its Subscribe, running drops from 3 to 2 and the merged stream stays
        // open for the others.
        state->running = sources.size();
        auto upstreams = std::make_shared<std::vector<Disposable>>();
        for (const auto& source : sources) {
            upstreams->push_back(source.Subscribe(Observer<T>(
                [state](const T& value) {
                    if (!state->done) state->down.OnNext(value);
                },
                [state] {
                    // Only the last source to finish completes downstream.
                    if (state->done || --state->running > 0) return;
                    state->done = true;
                    state->down.OnCompleted();
                })));
        }
        std::weak_ptr<State> weak = state;
        return MakeDisposable([weak, upstreams] {
            // Set first, so a value that arrives while the upstreams are being disposed one by one
            // is not passed on.
            if (auto s = weak.lock()) s->done = true;
            // Moving the vector out leaves the shared one empty, so a second Dispose finds nothing
            // to do.
            auto batch = std::move(*upstreams);
            for (auto& up : batch) up->Dispose();
        });
    });
}

// --- Frame sources --------------------------------------------------------------------

template <class T>
Observable<Unit> Observable<T>::EveryUpdate() {
    // The result does not depend on T; any Observable type gives the same stream.
    return detail::EveryPhase(FramePhase::Update);
}

template <class T>
Observable<Unit> Observable<T>::EveryLateUpdate() {
    return detail::EveryPhase(FramePhase::LateUpdate);
}

template <class T>
Observable<long long> Observable<T>::Timer(double seconds, bool unscaled) {
    // The wait starts at subscription, not when Timer is called, and each subscriber has its own.
    return Observable<long long>([seconds, unscaled](Observer<long long> observer) {
        return FrameTimer::Once(seconds, unscaled, [observer](long long index) {
            observer.OnNext(index);
            observer.OnCompleted();
        });
    });
}

template <class T>
Observable<long long> Observable<T>::Timer(double dueSeconds, double periodSeconds, bool unscaled) {
    return Observable<long long>(
        [dueSeconds, periodSeconds, unscaled](Observer<long long> observer) {
            // Only OnNext is forwarded, so the repeating form never completes and runs until its
            // handle is disposed.
            return FrameTimer::Repeat(dueSeconds, periodSeconds, unscaled,
                                      [observer](long long index) { observer.OnNext(index); });
        });
}

}  // namespace Engine
