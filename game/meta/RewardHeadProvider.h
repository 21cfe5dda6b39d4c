#pragma once
// RewardHeadProvider: which reward head a level offers, from the tuned level:head map
// "S_RV_LEVELS_HEADS" (grammar in LevelHeadMapParser.h).
//
// Contract: the tuned text is read at every call and parsed again only when it changed; a text
// that does not parse offers no reward head on any level (one warning per such text). Levels
// are the stored 0-based GameStorage::CurrentLevel, never wrapped.

#include "game/storage/LevelHeadMapParser.h"

namespace Zorbit {

class DVRWrapper;
class GameStorage;

class RewardHeadProvider {
public:
    RewardHeadProvider(DVRWrapper& dvr, GameStorage& gameStorage);

    // Head id by level index. Valid until the next call of this provider.
    const LevelHeadMapParser::Map& RewardHeads();
    // The head tuned for the current level, or `defaultID` when the level has none.
    int GetHeadIDForLevel(int defaultID);

private:
    DVRWrapper& _dvr;
    GameStorage& _gameStorage;
    LevelHeadMapParser _parser{"S_RV_LEVELS_HEADS"};
};

}  // namespace Zorbit
