#pragma once
// AndroidGameReviewRequester: the review request on the platform's in-app review interface
// (Platform::IReviewRequester; by default the desktop stand-in, which only logs).
//
// The platform interface takes the request in one call and gives no answer, so the request flow
// and its launch are that one call and the stream completes right after it; a store that answers
// later would complete it then. Each subscription asks once.

#include <memory>

#include "game/services/IGameReviewRequester.h"

namespace Platform {
class IReviewRequester;
}

namespace Zorbit {

class AndroidGameReviewRequester final : public IGameReviewRequester {
public:
    AndroidGameReviewRequester();
    explicit AndroidGameReviewRequester(std::shared_ptr<Platform::IReviewRequester> platform);
    ~AndroidGameReviewRequester() override;

    Engine::Observable<Engine::Unit> RequestReview() override;

private:
    std::shared_ptr<Platform::IReviewRequester> _platform;
};

}  // namespace Zorbit
