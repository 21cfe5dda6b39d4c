/*
 * Wraps the platform's one-call review request in a stream that does its work on subscription. The
 * default constructor delegates to the injecting one with the desktop requester, so both leave
 * _platform set up the same way.
 */
#include "game/services/AndroidGameReviewRequester.h"

#include <utility>

#include "engine/rx/Disposable.h"
#include "platform/review/DesktopReviewRequester.h"
#include "platform/review/IReviewRequester.h"

namespace Zorbit {

AndroidGameReviewRequester::AndroidGameReviewRequester()
    : AndroidGameReviewRequester(std::make_shared<Platform::DesktopReviewRequester>()) {}

AndroidGameReviewRequester::AndroidGameReviewRequester(
    std::shared_ptr<Platform::IReviewRequester> platform)
    : _platform(std::move(platform)) {}

AndroidGameReviewRequester::~AndroidGameReviewRequester() = default;

Engine::Observable<Engine::Unit> AndroidGameReviewRequester::RequestReview() {
    // The stream keeps the platform alive, so a subscription may outlive this requester.
    return Engine::Observable<Engine::Unit>(
        [platform = _platform](Engine::Observer<Engine::Unit> observer) {
            // A null platform skips the request but still completes, so a subscriber waiting for
            // the end is not left hanging. All is over before the subscription is returned, hence
            // the empty disposable.
            if (platform) platform->RequestReview();
            observer.OnCompleted();
            return Engine::EmptyDisposable();
        });
}

}  // namespace Zorbit
