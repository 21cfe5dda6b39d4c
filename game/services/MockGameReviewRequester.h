#pragma once
// MockGameReviewRequester: a review request that asks nobody; its stream completes as soon as it
// is subscribed. For builds and tests without a store.

#include "game/services/IGameReviewRequester.h"

namespace Zorbit {

class MockGameReviewRequester final : public IGameReviewRequester {
public:
    Engine::Observable<Engine::Unit> RequestReview() override;
};

}  // namespace Zorbit
