#pragma once
// IStateMachine<TKey>: a started machine, as its owner keeps it. CurrentKey() is the key of the
// state entered last (already the new key inside that state's delegate). Disposing it ends the
// current visit and every state; see StateMachine.h.

#include "engine/rx/IDisposable.h"
#include "framework/statemachine/IStateMachineTransitor.h"

namespace DEZ {

template <class TKey>
class IStateMachine : public IStateMachineTransitor<TKey>, public Engine::IDisposable {
public:
    virtual TKey CurrentKey() const = 0;
};

}  // namespace DEZ
