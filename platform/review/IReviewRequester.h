#pragma once
// IReviewRequester: asks the store to show its in-app review prompt. The store decides
// whether anything is shown, so callers get no answer and must not rely on one. Phone
// builds plug their store in here; desktop builds use DesktopReviewRequester.

namespace Platform {

class IReviewRequester {
public:
    virtual ~IReviewRequester() = default;
    virtual void RequestReview() = 0;
};

}  // namespace Platform
