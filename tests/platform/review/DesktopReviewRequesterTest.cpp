/*
 * Checks that two review requests made through the interface leave exactly two log lines, both at
 * info level and both containing the word "review".
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "platform/review/DesktopReviewRequester.h"

using Engine::LogCapture;
using Engine::LogLevel;

namespace {

TEST(DesktopReviewRequester, EachRequestIsOneInfoLine) {
    LogCapture log;
    Platform::DesktopReviewRequester desktop;
    Platform::IReviewRequester& requester = desktop;
    requester.RequestReview();
    requester.RequestReview();
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Count(LogLevel::Info, "review"), 2);
}

}  // namespace
