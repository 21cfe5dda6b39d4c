#pragma once
// StateDelegate<TKey>: one state. Called once per visit with the machine (to leave the state)
// and the visit's composite, which collects every subscription, timer or other disposable that
// must end when the state is left. The composite stays valid for the whole call, even when the
// delegate transitions synchronously; anything added to it after the state was left is disposed
// at once.

#include <functional>

#include "engine/rx/CompositeDisposable.h"
#include "framework/statemachine/IStateMachineTransitor.h"

namespace DEZ {

template <class TKey>
using StateDelegate = std::function<void(IStateMachineTransitor<TKey>& transitor,
                                         Engine::CompositeDisposable& composite)>;

}  // namespace DEZ
