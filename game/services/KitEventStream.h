#pragma once
// KitEventStream: a publisher kit event as a stream of Unit, for wrappers that only need to know
// that the event happened. Each subscription adds one handler to the event; disposing the
// subscription removes it again, so nothing of the subscriber stays on the kit.
//
// The event (and so its kit) must outlive every subscription made here.

#include "engine/rx/Disposable.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Unit.h"
#include "platform/publisher/KitEvent.h"

namespace Zorbit {

template <class... Args>
Engine::Observable<Engine::Unit> KitEventStream(Platform::KitEvent<Args...>& event) {
    return Engine::Observable<Engine::Unit>([&event](Engine::Observer<Engine::Unit> observer) {
        const auto token = event.Add([observer](Args...) { observer.OnNext(Engine::Unit{}); });
        return Engine::MakeDisposable([&event, token] { event.Remove(token); });
    });
}

}  // namespace Zorbit
