#include "game/services/GameReviewRequesterFactory.h"

#include "platform/review/DesktopReviewRequester.h"

namespace Zorbit {

namespace {

// Forwards to the platform's review request (the desktop stand-in logs it).
class PlatformGameReviewRequester final : public IGameReviewRequester {
public:
    void RequestReview() override { _platform.RequestReview(); }

private:
    Platform::DesktopReviewRequester _platform;
};

}  // namespace

std::unique_ptr<IGameReviewRequester> GameReviewRequesterFactory::Create() {
    return std::make_unique<PlatformGameReviewRequester>();
}

}  // namespace Zorbit
