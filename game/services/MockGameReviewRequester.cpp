/*
 * The stream completes inside the Subscribe call without emitting a Unit, so its subscription has
 * nothing to release.
 */
#include "game/services/MockGameReviewRequester.h"

#include "engine/rx/Disposable.h"

namespace Zorbit {

Engine::Observable<Engine::Unit> MockGameReviewRequester::RequestReview() {
    return Engine::Observable<Engine::Unit>([](Engine::Observer<Engine::Unit> observer) {
        observer.OnCompleted();
        return Engine::EmptyDisposable();
    });
}

}  // namespace Zorbit
