#pragma once
// IGameReviewRequester: asks the platform's store for an in-app review.
//
// Contract: RequestReview() returns a cold stream: nothing happens until it is subscribed; the
// subscription runs the request and the stream completes (without a value) when the request has
// ended, on the frame the platform lets it end. The outcome is not reported; the game carries on
// either way. Disposing the subscription before then abandons the wait.

#include "engine/rx/Observable.h"
#include "engine/rx/Unit.h"

namespace Zorbit {

class IGameReviewRequester {
public:
    virtual ~IGameReviewRequester() = default;
    virtual Engine::Observable<Engine::Unit> RequestReview() = 0;
};

}  // namespace Zorbit
