#pragma once
// IGameReviewRequester: asks the platform's store for an in-app review. The outcome is not
// reported back; the game carries on either way.

namespace Zorbit {

class IGameReviewRequester {
public:
    virtual ~IGameReviewRequester() = default;
    virtual void RequestReview() = 0;
};

}  // namespace Zorbit
