#pragma once
// IStateMachineTransitor<TKey>: what a state sees of its machine. EnterTo leaves the current
// state (disposing everything its visit registered) and enters `stateKey`; see StateMachine.h.

namespace DEZ {

template <class TKey>
class IStateMachineTransitor {
public:
    virtual ~IStateMachineTransitor() = default;
    virtual void EnterTo(TKey stateKey) = 0;
};

}  // namespace DEZ
