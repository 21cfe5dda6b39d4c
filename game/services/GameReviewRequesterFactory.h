#pragma once
// GameReviewRequesterFactory: makes a new review requester on the platform's review interface
// (AndroidGameReviewRequester) each time one is asked for.

#include <memory>

#include "game/services/IGameReviewRequester.h"

namespace Zorbit {

class GameReviewRequesterFactory {
public:
    static std::unique_ptr<IGameReviewRequester> Create();
};

}  // namespace Zorbit
