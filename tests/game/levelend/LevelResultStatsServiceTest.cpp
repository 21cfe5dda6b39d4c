// The result record of the level played last.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "game/level/LevelsRewardStorage.h"
#include "game/levelend/LevelResultStatsService.h"
#include "game/meta/HeadGroupsRepository.h"
#include "game/meta/HeadGroupsStorage.h"
#include "game/meta/RewardHeadRepository.h"
#include "game/meta/RewardShopHeadsProvider.h"
#include "game/storage/DVRWrapper.h"
#include "game/storage/GameStorage.h"

namespace {

using namespace Zorbit;

class LevelResultStatsServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        storage.SetStore(store);
        storage.Load();
        rewards._levels = {{100}, {150}, {200}};
    }

    Engine::MemoryKeyValueStore store;
    Engine::Scene scene;
    GameStorage& storage = scene.CreateGameObject("storage").AddComponent<GameStorage>();
    DVRWrapper dvr;
    HeadGroupsStorage groups;
    RewardHeadRepository rewardHeads{storage};
    RewardShopHeadsProvider rewardShopHeads{dvr, storage};
    HeadGroupsRepository repository{groups, storage, rewardHeads, rewardShopHeads};
    LevelsRewardStorage rewards;
    LevelResultStatsService service{storage, rewards, repository};
};

TEST_F(LevelResultStatsServiceTest, BeforeAnyLevelEndsTheRecordIsAZeroedSuccess) {
    EXPECT_EQ(service.CurrentData().Result, LevelResultOption::Complete);
    EXPECT_EQ(service.CurrentData().LevelReward, 0);
    EXPECT_FALSE(service.CurrentData().HeadsProgression.IsValid());
}

TEST_F(LevelResultStatsServiceTest, OnlyASuccessPaysTheStoredLevelsReward) {
    struct Row {
        LevelResultOption result;
        int level;
        int reward;
    };
    const Row rows[] = {
        {LevelResultOption::Complete, 1, 150},
        {LevelResultOption::Complete, 7, 200},  // beyond the table: its last reward
        {LevelResultOption::FailTrack, 1, 0},
        {LevelResultOption::FailFight, 2, 0},
        {LevelResultOption::FailLevelend, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(ToString(row.result)) + " at " + std::to_string(row.level));
        storage.CurrentLevel.SetValue(row.level);
        service.CalculateForLevel(row.result);
        EXPECT_EQ(service.CurrentData().Result, row.result);
        EXPECT_EQ(service.CurrentData().LevelReward, row.reward);
        EXPECT_EQ(service.CurrentData().IsLevelComplete(),
                  row.result == LevelResultOption::Complete);
        EXPECT_EQ(storage.CurrentLevel.Value(), row.level) << "the level does not advance here";
    }
}

}  // namespace
