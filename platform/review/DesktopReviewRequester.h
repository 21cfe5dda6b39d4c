#pragma once
// DesktopReviewRequester: no store on desktop; each request logs one info line so
// testers can see when the game would have asked.

#include "platform/review/IReviewRequester.h"

namespace Platform {

class DesktopReviewRequester : public IReviewRequester {
public:
    void RequestReview() override;
};

}  // namespace Platform
