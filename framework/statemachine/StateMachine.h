#pragma once
// StateMachine<TKey>: the framework's small state machine, keyed by an enumeration (any
// hashable key works). Every state is one StateDelegate; entering a state calls it once with a
// new composite, and leaving the state disposes that composite. There are no exit callbacks,
// guards or transition tables: a state leaves itself through EnterTo.
//
// Order of use: Bind every state (binds chain), StartFrom once, then EnterTo from inside states
// or from outside, then Dispose (or destroy the machine, which disposes it).
//
// Contract:
// - Entering: CurrentKey becomes the new key first, then the state is looked up, gets a new
//   composite (replacing that of its earlier visit) and its delegate runs.
// - EnterTo disposes the current visit's composite, then enters. Entering the current key again
//   is allowed: its subscriptions end and its delegate reruns with a new, empty composite.
// - Synchronous transitions nest: the next delegate runs inside EnterTo and control returns to
//   the first delegate afterwards. Its composite is disposed by then but stays valid, so what it
//   adds later is disposed at once. The delegate, the composite and the machine's state survive
//   even if a delegate disposes or destroys the machine (it must then not use it again).
// - Programming errors throw std::logic_error and nothing is caught: binding a key twice,
//   entering an unbound key (CurrentKey is already that key), StartFrom twice, any use after
//   Dispose but Dispose itself. An exception from a delegate passes to the caller of StartFrom
//   or EnterTo; the current state is then the one whose delegate threw.
// - Before StartFrom CurrentKey is TKey{}. Dispose disposes every visited state's composite
//   (never-entered states hold none), drops all states and is idempotent.
// Single-threaded.

#include <concepts>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "engine/di/TypeName.h"
#include "engine/rx/CompositeDisposable.h"
#include "framework/statemachine/IStateMachine.h"
#include "framework/statemachine/IStateMachineBinder.h"
#include "framework/statemachine/StateDelegate.h"

namespace DEZ {

template <class TKey>
class StateMachine final : public IStateMachineBinder<TKey>, public IStateMachine<TKey> {
public:
    // For owners that keep the machine on the heap; a machine may also be a plain member.
    static std::unique_ptr<StateMachine> Create() { return std::make_unique<StateMachine>(); }

    StateMachine() = default;
    ~StateMachine() override { Dispose(); }
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    StateMachine& Bind(TKey stateKey, StateDelegate<TKey> stateDelegate) override {
        ThrowIfDisposed("Bind");
        auto wrapper = std::make_shared<StateWrapper>();
        wrapper->stateDelegate = std::move(stateDelegate);
        if (!_states.emplace(stateKey, std::move(wrapper)).second) {
            throw Error("state " + KeyText(stateKey) + " is already bound");
        }
        return *this;
    }

    IStateMachine<TKey>& StartFrom(TKey stateKey) override {
        ThrowIfDisposed("StartFrom");
        if (_started) throw Error("StartFrom called twice");
        Enter(stateKey);
        return *this;
    }

    TKey CurrentKey() const override { return _currentKey; }

    void EnterTo(TKey stateKey) override {
        ThrowIfDisposed("EnterTo");
        if (_currentState) _currentState->Dispose();
        Enter(stateKey);
    }

    void Dispose() override {
        if (_disposed) return;
        _disposed = true;
        _currentState.reset();
        // Taken out first: a disposal callback must not find states half torn down.
        auto states = std::move(_states);
        _states.clear();
        for (auto& entry : states) entry.second->Dispose();
    }

    bool IsDisposed() const override { return _disposed; }

private:
    struct StateWrapper {
        StateDelegate<TKey> stateDelegate;
        // The current or latest visit's; null until the state is first entered.
        std::shared_ptr<Engine::CompositeDisposable> composite;

        void Dispose() {
            if (composite) composite->Dispose();
        }
    };

    void Enter(TKey stateKey) {
        _started = true;
        _currentKey = stateKey;
        auto found = _states.find(stateKey);
        if (found == _states.end()) throw Error("state " + KeyText(stateKey) + " is not bound");
        // Locals keep the wrapper and this visit's composite alive through the call, whatever
        // the delegate does to the machine (re-entering this state replaces the wrapper's
        // composite; Dispose drops the wrapper).
        std::shared_ptr<StateWrapper> wrapper = found->second;
        auto composite = std::make_shared<Engine::CompositeDisposable>();
        wrapper->composite = composite;
        _currentState = wrapper;
        if (wrapper->stateDelegate) wrapper->stateDelegate(*this, *composite);
    }

    void ThrowIfDisposed(const char* operation) const {
        if (_disposed) throw Error(std::string(operation) + " after Dispose");
    }

    static std::logic_error Error(const std::string& message) {
        return std::logic_error("StateMachine<" + Engine::TypeName<TKey>() + ">: " + message);
    }

    static std::string KeyText(const TKey& key) {
        std::string number;
        if constexpr (std::is_enum_v<TKey>) {
            number = std::to_string(static_cast<long long>(key));
        } else if constexpr (std::is_arithmetic_v<TKey>) {
            number = std::to_string(key);
        }
        if constexpr (requires {
                          { ToString(key) } -> std::convertible_to<std::string_view>;
                      }) {
            std::string name(std::string_view(ToString(key)));
            return number.empty() ? name : name + " (" + number + ")";
        } else if constexpr (std::is_convertible_v<const TKey&, std::string_view>) {
            return "\"" + std::string(std::string_view(key)) + "\"";
        } else {
            return number.empty() ? "(key)" : number;
        }
    }

    std::unordered_map<TKey, std::shared_ptr<StateWrapper>> _states;
    std::shared_ptr<StateWrapper> _currentState;
    TKey _currentKey{};
    bool _started = false;
    bool _disposed = false;
};

}  // namespace DEZ
