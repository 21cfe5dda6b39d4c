#pragma once
// IStateMachineBinder<TKey>: a machine being set up. Bind one delegate per key (binds chain),
// then StartFrom once; the binder view is not used after that.

#include "framework/statemachine/IStateMachine.h"
#include "framework/statemachine/StateDelegate.h"

namespace DEZ {

template <class TKey>
class IStateMachineBinder {
public:
    virtual ~IStateMachineBinder() = default;
    virtual IStateMachineBinder& Bind(TKey stateKey, StateDelegate<TKey> stateDelegate) = 0;
    virtual IStateMachine<TKey>& StartFrom(TKey stateKey) = 0;
};

}  // namespace DEZ
