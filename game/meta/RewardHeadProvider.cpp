/*
 * Looks up the current level in a level-to-head map that the parser derives from the tuned text.
 */
#include "game/meta/RewardHeadProvider.h"

#include "game/storage/DVRWrapper.h"
#include "game/storage/GameStorage.h"

namespace Zorbit {

RewardHeadProvider::RewardHeadProvider(DVRWrapper& dvr, GameStorage& gameStorage)
    : _dvr(dvr), _gameStorage(gameStorage) {}

const LevelHeadMapParser::Map& RewardHeadProvider::RewardHeads() {
    return _parser.Parse(_dvr.RewardHeads());
}

int RewardHeadProvider::GetHeadIDForLevel(int defaultID) {
    const LevelHeadMapParser::Map& heads = RewardHeads();
    const auto found = heads.find(_gameStorage.CurrentLevel.Value());
    // Only a missing level gives defaultID; a mapped id is returned as it stands.
    return found == heads.end() ? defaultID : found->second;
}

}  // namespace Zorbit
