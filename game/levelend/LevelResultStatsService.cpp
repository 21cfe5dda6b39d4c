/*
 * Collects the result, reward and collection progress of a finished level into one record, which
 * replaces the former one as a whole.
 */
#include "game/levelend/LevelResultStatsService.h"

#include "game/level/LevelsRewardStorage.h"
#include "game/storage/GameStorage.h"

namespace Zorbit {

LevelResultStatsService::LevelResultStatsService(GameStorage& storage,
                                                 LevelsRewardStorage& levelsRewards,
                                                 HeadGroupsRepository& repository)
    : _storage(storage), _levelsRewards(levelsRewards), _repository(repository) {}

void LevelResultStatsService::CalculateForLevel(LevelResultOption result) {
    const int level = _storage.CurrentLevel.Value();
    Data data;
    data.Result = result;
    // The reward is looked up with the level number read above, so this must run before the stored
    // level advances.
    data.LevelReward =
        LevelResultOptionExtensions::IsSucces(result) ? _levelsRewards.GetForLevel(level) : 0;
    data.HeadsProgression = _repository.GetCurrentProgressionStats();
    _currentData = data;
}

}  // namespace Zorbit
