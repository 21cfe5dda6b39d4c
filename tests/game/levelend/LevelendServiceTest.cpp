// Which levels end in a fight: the tuned list of level numbers, read at every call.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "game/levelend/LevelendService.h"
#include "game/storage/DVR.h"
#include "game/storage/DVRWrapper.h"
#include "game/storage/GameStorage.h"
#include "tests/game/storage/FakeRemoteKit.h"

namespace {

using Zorbit::LevelendService;

// The tests run a real service over a fake publisher kit and a GameStorage on a memory store, so
// the only inputs are the tuned text and the stored level. Members are built in the order they are
// declared: the scene must come before the storage component it creates, and the storage and
// wrapper before the service that is constructed from them.
class LevelendServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SetKit swaps a kit shared by the whole process and hands back the one it replaced.
        // TearDown must put that back, or DVR would go on pointing at a member of a destroyed
        // fixture.
        _previousKit = Zorbit::DVR::SetKit(&kit);
        storage.SetStore(store);
        storage.Load();
    }
    void TearDown() override { Zorbit::DVR::SetKit(_previousKit); }

    // The service takes no level argument, so the level goes in through the storage. It stays set
    // after the call.
    bool FightAt(int level) {
        storage.CurrentLevel.SetValue(level);
        return service.IsFightLevelend();
    }

    GameStorageTest::FakeRemoteKit kit;
    Engine::MemoryKeyValueStore store;
    Engine::Scene scene;
    Zorbit::GameStorage& storage =
        scene.CreateGameObject("storage").AddComponent<Zorbit::GameStorage>();
    Zorbit::DVRWrapper dvr;
    LevelendService service{dvr, storage};
    Engine::LogCapture log;

private:
    Platform::IPublisherKit* _previousKit = nullptr;
};

TEST_F(LevelendServiceTest, TheTunedListDecidesEachLevel) {
    struct Row {
        std::string list;
        std::vector<int> fights;
        std::vector<int> others;
    };
    // Commas alone separate, empty pieces are dropped and blanks around a number are ignored. One
    // bad piece empties the list: "6;11" is a single piece that is no number, so neither 6 nor 11
    // is a fight.
    const std::vector<Row> rows = {
        {"6,11,18", {6, 11, 18}, {0, 5, 7, 12, 19}},
        {"6, 11", {6, 11}, {0, 7}},
        {",6,,11,", {6, 11}, {0, 7}},
        {"6;11", {}, {6, 11}},
        {"6,x,11", {}, {6, 11}},
        {"6, ,11", {}, {6, 11}},  // a piece of blanks is not dropped, and is no number
        {" -3 ,+4", {-3, 4}, {0, 3}},
        {"", {}, {0, 6}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("list \"" + row.list + "\"");
        kit.tuned["S_LEVELEND_FIGHT_LEVELS"] = row.list;
        for (int level : row.fights) EXPECT_TRUE(FightAt(level)) << level;
        for (int level : row.others) EXPECT_FALSE(FightAt(level)) << level;
    }
}

TEST_F(LevelendServiceTest, TheShippedListHasFightsAndAChangeCountsAtTheNextRead) {
    const std::vector<int> shipped = service.FightLevels();
    ASSERT_FALSE(shipped.empty());
    EXPECT_TRUE(FightAt(shipped.front()));

    kit.tuned["S_LEVELEND_FIGHT_LEVELS"] = std::string("2");
    EXPECT_TRUE(FightAt(2));
    // If the shipped list began with 2, that level would still be a fight under the new list "2",
    // so level 3 is checked instead.
    EXPECT_FALSE(FightAt(shipped.front() == 2 ? 3 : shipped.front()));
}

TEST(LevelendServiceParse, AMalformedListIsEmptyAsAWhole) {
    EXPECT_EQ(LevelendService::ParseRewardHeads(" 6 ,-1,+3"), (std::vector<int>{6, -1, 3}));
    // 99999999999 does not fit a 32-bit int. It counts as malformed and takes the valid 6 down
    // with it, rather than being clamped or skipped.
    EXPECT_TRUE(LevelendService::ParseRewardHeads("6,99999999999").empty());
    EXPECT_TRUE(LevelendService::ParseRewardHeads("6,1.5").empty());
}

}  // namespace
