#pragma once
// LevelResultStatsService: the outcome of the level played last, as one value record that the
// flow, the result screen and the analytics read.
//
// Contract: CurrentData is a zeroed record (Complete, reward 0, no progression) before the first
// level ends; CalculateForLevel replaces it. The reward is the stored level's reward for a
// success and 0 otherwise; the collection progress is recorded either way. The stored level has
// not advanced yet when this runs (the flow advances it when the result screen closes).

#include "game/levelend/LevelResultOption.h"
#include "game/meta/HeadGroupsRepository.h"

namespace Zorbit {

class GameStorage;
class LevelsRewardStorage;

class LevelResultStatsService {
public:
    struct Data {
        LevelResultOption Result = LevelResultOption::Complete;
        int LevelReward = 0;
        HeadGroupsRepository::ProgressionStats HeadsProgression;

        bool IsLevelComplete() const { return LevelResultOptionExtensions::IsSucces(Result); }
    };

    LevelResultStatsService(GameStorage& storage, LevelsRewardStorage& levelsRewards,
                            HeadGroupsRepository& repository);

    void CalculateForLevel(LevelResultOption result);
    const Data& CurrentData() const { return _currentData; }

private:
    GameStorage& _storage;
    LevelsRewardStorage& _levelsRewards;
    HeadGroupsRepository& _repository;
    Data _currentData;
};

}  // namespace Zorbit
