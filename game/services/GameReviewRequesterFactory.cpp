/*
 * Makes the requester with its default platform and hands sole ownership to the caller.
 */
#include "game/services/GameReviewRequesterFactory.h"

#include "game/services/AndroidGameReviewRequester.h"

namespace Zorbit {

std::unique_ptr<IGameReviewRequester> GameReviewRequesterFactory::Create() {
    return std::make_unique<AndroidGameReviewRequester>();
}

}  // namespace Zorbit
