/*
 * Checks the lookup rules of the level tables, which differ in how they treat an index outside the
 * table: levels wrap around, rewards and lists of levels clamp to the ends, and guns are chosen by
 * cost. An empty table has no answer and must throw. The provider tests join two of these rules,
 * first picking a list by a tuned value and then a level within it. Templates serve only as name
 * tags here and are never instantiated.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/di/DiContainer.h"
#include "game/level/LevelGunsStorage.h"
#include "game/level/LevelProvider.h"
#include "game/level/LevelsRewardStorage.h"
#include "game/level/LevelsStorage.h"
#include "game/level/LevelsStoragesStorage.h"
#include "game/storage/DVR.h"
#include "game/storage/DVRWrapper.h"
#include "tests/game/storage/FakeRemoteKit.h"

namespace {

using Zorbit::LevelGunsStorage;
using Zorbit::LevelsRewardStorage;
using Zorbit::LevelsStorage;
using Zorbit::LevelsStoragesStorage;

// The build function is null because only the names are read; creating an instance from these
// templates is not supported.
LevelsStorage NamedLevels(const std::string& prefix, int count) {
    LevelsStorage storage;
    for (int i = 0; i < count; ++i)
        storage._level.emplace_back(prefix + std::to_string(i), nullptr);
    return storage;
}

struct IndexCase {
    int index;
    int expected;
};

TEST(LevelsStorageTest, GetLevelLoopsTheListWhateverTheIndex) {
    const LevelsStorage storage = NamedLevels("L", 20);
    // Negative indexes count back from the end: -21 over 20 levels must give 19, whereas the plain
    // C++ remainder is -1 and would fall outside the list.
    const IndexCase cases[] = {{0, 0}, {19, 19}, {20, 0}, {43, 3}, {400, 0}, {-1, 19}, {-21, 19}};
    for (const IndexCase& c : cases) {
        EXPECT_EQ(storage.GetLevel(c.index).GetName(), "L" + std::to_string(c.expected))
            << "index " << c.index;
    }
}

TEST(LevelsRewardStorageTest, GetForLevelRepeatsTheLastRewardBeyondTheTable) {
    LevelsRewardStorage rewards;
    rewards._levels = {{100}, {150}, {230}};
    // Index 3 is one past the last row and gives 230 like 999 does, while -4 is raised to the
    // first row and gives 100.
    const IndexCase cases[] = {{0, 100}, {1, 150}, {2, 230}, {3, 230}, {999, 230}, {-4, 100}};
    for (const IndexCase& c : cases) {
        EXPECT_EQ(rewards.GetForLevel(c.index), c.expected) << "index " << c.index;
    }
}

// Each gun is told apart by its template, named after its row in the table.
class GunChoiceTest : public ::testing::Test {
protected:
    // The returned table points into _templates, so the space is reserved first: growth during the
    // loop would move the templates and leave earlier rows dangling. Calling this again clears
    // them, so only the latest table may be used.
    LevelGunsStorage Table(const std::vector<float>& costs) {
        _templates.clear();
        _templates.reserve(costs.size());
        LevelGunsStorage storage;
        for (std::size_t i = 0; i < costs.size(); ++i) {
            _templates.emplace_back("gun" + std::to_string(i), nullptr);
            storage._data.push_back({&_templates.back(), costs[i]});
        }
        return storage;
    }

    std::vector<Engine::Template> _templates;
};

TEST_F(GunChoiceTest, ChoosesTheDearestGunReachedOrElseTheCheapest) {
    struct Case {
        std::vector<float> costs;
        float cost;
        std::string gun;
    };
    // The rows need not be sorted. For {6, 0, 3} and cost 5 the guns at 0 and 3 are within reach,
    // and the dearer one is row 2. For {6, 4, 2} and cost 1 none is, so the cheapest, again row 2,
    // is taken. Among equal costs the earlier row wins, as {1, 4, 4} with 4.5 gives row 1.
    const Case cases[] = {
        {{0, 3, 6}, 5.0f, "gun1"}, {{0, 3, 6}, 6.0f, "gun2"},  {{0, 3, 6}, 9.0f, "gun2"},
        {{0, 3, 6}, 0.0f, "gun0"}, {{0, 3, 6}, 2.99f, "gun0"}, {{2, 4}, 1.0f, "gun0"},
        {{2, 4}, 3.0f, "gun0"},    {{2, 4}, 4.0f, "gun1"},     {{6, 0, 3}, 5.0f, "gun2"},
        {{6, 3, 0}, 5.0f, "gun1"}, {{6, 4, 2}, 1.0f, "gun2"},  {{6, 8, 2}, 7.0f, "gun0"},
        {{3, 3}, 3.0f, "gun0"},    {{5, 5, 7}, 1.0f, "gun0"},  {{1, 4, 4}, 4.5f, "gun1"},
        {{4}, 0.0f, "gun0"},
    };
    for (const Case& c : cases) {
        const LevelGunsStorage table = Table(c.costs);
        const LevelGunsStorage::GunData chosen = table.GetDataFor(c.cost);
        ASSERT_NE(chosen.GunTemplate, nullptr);
        EXPECT_EQ(chosen.GunTemplate->GetName(), c.gun)
            << "cost " << c.cost << " over " << c.costs.size() << " guns";
        // The chosen template lies inside _templates, so the pointer difference is its row, and
        // the returned cost can be compared with that same row.
        const std::size_t row = static_cast<std::size_t>(chosen.GunTemplate - _templates.data());
        EXPECT_EQ(chosen.Cost, c.costs[row]);
    }
}

TEST(LevelTablesTest, LookupsOnAnEmptyTableThrowNamingTheTable) {
    const LevelsStorage levels;
    const LevelsStoragesStorage storages;
    const LevelsRewardStorage rewards;
    const LevelGunsStorage guns;
    const std::pair<std::string, std::function<void()>> lookups[] = {
        {"LevelsStorage", [&] { levels.GetLevel(0); }},
        {"LevelsStoragesStorage", [&] { storages.GetStorage(0); }},
        {"LevelsRewardStorage", [&] { rewards.GetForLevel(3); }},
        {"LevelGunsStorage", [&] { guns.GetDataFor(1.0f); }},
    };
    for (const auto& [table, lookup] : lookups) {
        try {
            lookup();
            ADD_FAILURE() << table << " did not throw";
        } catch (const std::logic_error& error) {
            // The colon matters: "LevelsStorage" alone would also be found within
            // "LevelsStoragesStorage", so a message naming the wrong table could pass.
            EXPECT_NE(std::string(error.what()).find(table + ":"), std::string::npos)
                << error.what();
        }
    }
}

// The provider reads the tuned list index at every call and clamps it to the lists there are.
class LevelProviderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The kit is global and this one belongs to the fixture, so the former kit is kept and put
        // back in TearDown before _kit is destroyed.
        _previousKit = Zorbit::DVR::SetKit(&_kit);
        for (const char* prefix : {"first", "second", "third"}) {
            _storages._storages.push_back(NamedLevels(prefix, 4));
        }
        _container.BindInstance<Zorbit::DVRWrapper>(std::make_unique<Zorbit::DVRWrapper>());
        _provider = &_scene.CreateGameObject("provider").AddComponent<Zorbit::LevelProvider>();
        _provider->_storage = &_storages;
        _container.InjectScene(_scene);
    }
    void TearDown() override { Zorbit::DVR::SetKit(_previousKit); }

    void Tune(int storageLevel) { _kit.tuned["I_STORAGE_LEVEL"] = storageLevel; }

    GameStorageTest::FakeRemoteKit _kit;
    Platform::IPublisherKit* _previousKit = nullptr;
    LevelsStoragesStorage _storages;
    Engine::Scene _scene;
    Engine::DiContainer _container;
    Zorbit::LevelProvider* _provider = nullptr;
};

TEST_F(LevelProviderTest, TheTunedListIsClampedAndReadAtEveryCall) {
    struct Case {
        int tuned;
        std::string level;
    };
    // Level 5 in a list of four wraps to 1, hence the suffix. The tuned value picks the list: 3
    // and 50 come down to the third, -1 goes up to the first. The same provider is used
    // throughout, so a value remembered from an earlier call would fail.
    const Case cases[] = {{0, "first1"}, {1, "second1"}, {2, "third1"},
                          {3, "third1"}, {50, "third1"}, {-1, "first1"}};
    for (const Case& c : cases) {
        Tune(c.tuned);
        EXPECT_EQ(_provider->GetLevel(5).GetName(), c.level) << "tuned " << c.tuned;
        // GetStorage gets the raw tuned value and must clamp it the same way; comparing addresses
        // shows that the provider returns the stored list and not a copy.
        EXPECT_EQ(&_provider->CurrentStorage(), &_storages.GetStorage(c.tuned))
            << "tuned " << c.tuned;
    }
}

TEST_F(LevelProviderTest, WithoutTuningTheFirstListIsPlayed) {
    // The fake kit holds no entry for the list index here, so the default has to lead to the first
    // list.
    EXPECT_EQ(_provider->GetLevel(2).GetName(), "first2");
}

TEST_F(LevelProviderTest, AProviderWithoutLevelListsIsASetUpError) {
    _provider->_storage = nullptr;
    EXPECT_THROW(_provider->GetLevel(0), std::logic_error);
}

}  // namespace
