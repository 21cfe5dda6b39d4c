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

// Members are built in the order they are declared and later ones take earlier ones in their
// initializers, so the storages have to stay above the repository and the service.
class LevelResultStatsServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        storage.SetStore(store);
        storage.Load();
        // Rewards by level index: level 0 pays 100, level 1 pays 150 and level 2 pays 200.
        rewards._levels = {{100}, {150}, {200}};
        // One head open from the start and the next one opening at level 10.
        HeadGroup group;
        // The last value of each entry is the level at which the head opens. The entries hold the
        // addresses of the fixture's templates, which the tests compare.
        group._headsData = {{&first, HeadCategory::Progression, 1, "", "", 0},
                            {&next, HeadCategory::Progression, 1, "", "", 10}};
        groups._groups = {group};
    }

    // Only the records' template addresses matter here; nothing is built from them.
    HeadTemplate first{1, Engine::Template("first", [](Engine::GameObject&) {})};
    HeadTemplate next{2, Engine::Template("next", [](Engine::GameObject&) {})};

    Engine::MemoryKeyValueStore store;
    Engine::Scene scene;
    // A component owned by the scene, hence a reference, and the scene has to be declared before
    // it.
    GameStorage& storage = scene.CreateGameObject("storage").AddComponent<GameStorage>();
    DVRWrapper dvr;
    HeadGroupsStorage groups;
    RewardHeadRepository rewardHeads{storage};
    RewardShopHeadsProvider rewardShopHeads{dvr, storage};
    HeadGroupsRepository repository{groups, storage, rewardHeads, rewardShopHeads};
    LevelsRewardStorage rewards;
    LevelResultStatsService service{storage, rewards, repository};
};

// Read without calling CalculateForLevel first: callers get a usable record, with no progress in
// it yet.
TEST_F(LevelResultStatsServiceTest, BeforeAnyLevelEndsTheRecordIsAZeroedSuccess) {
    EXPECT_EQ(service.CurrentData().Result, LevelResultOption::Complete);
    EXPECT_EQ(service.CurrentData().LevelReward, 0);
    EXPECT_FALSE(service.CurrentData().HeadsProgression.IsValid());
}

// The reward is the stored level's for a success only; the collection progress towards the next
// head is recorded whatever the outcome.
TEST_F(LevelResultStatsServiceTest, OnlyASuccessPaysButEveryEndRecordsTheCollectionProgress) {
    struct Row {
        LevelResultOption result;
        int level;
        int reward;
    };
    // Levels count from 0, so level 1 takes the second reward. The failures at levels 1 and 2 have
    // rewards in the table and still pay nothing.
    const Row rows[] = {
        {LevelResultOption::Complete, 1, 150},
        {LevelResultOption::Complete, 7, 200},  // beyond the table: its last reward
        {LevelResultOption::FailTrack, 1, 0},
        {LevelResultOption::FailFight, 2, 0},
        {LevelResultOption::FailLevelend, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(ToString(row.result)) + " at " + std::to_string(row.level));
        // Has to be set first, as CalculateForLevel is given only the outcome and takes the level
        // from the storage.
        storage.CurrentLevel.SetValue(row.level);
        service.CalculateForLevel(row.result);
        EXPECT_EQ(service.CurrentData().Result, row.result);
        EXPECT_EQ(service.CurrentData().LevelReward, row.reward);
        EXPECT_EQ(service.CurrentData().IsLevelComplete(),
                  row.result == LevelResultOption::Complete);
        EXPECT_EQ(storage.CurrentLevel.Value(), row.level) << "the level does not advance here";
        const HeadGroupsRepository::ProgressionStats& progress =
            service.CurrentData().HeadsProgression;
        EXPECT_EQ(progress.HeadData.HeadTemplate, &next);
        // A share from 0 to 1 of the way to the head that opens at level 10, before and after the
        // level just played: level 7 gives 0.7 and then 0.8, level 0 gives 0 and then 0.1. A
        // failed level moves it just the same.
        EXPECT_FLOAT_EQ(progress.PreviousPercent, static_cast<float>(row.level) / 10.0f);
        EXPECT_FLOAT_EQ(progress.CurrentPercent, static_cast<float>(row.level + 1) / 10.0f);
    }
}

}  // namespace
