/*
 * Answers a review request with one info log line and nothing else.
 */
#include "platform/review/DesktopReviewRequester.h"

#include "engine/core/Log.h"

namespace Platform {

void DesktopReviewRequester::RequestReview() {
    Engine::Log::Info("review: in-app review requested (desktop build: no store to ask)");
}

}  // namespace Platform
