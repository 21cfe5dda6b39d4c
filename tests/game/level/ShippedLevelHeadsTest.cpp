// The heads of the shipped levels, as the game places them: every placeholder of a level gets a
// head of its group, the level the default tuning gives a reward head offers that head, and a
// level built again after a failure stands the same heads in the same places.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "game/character/Character.h"
#include "game/heads/Head.h"
#include "game/level/Level.h"
#include "game/level/LevelHeadsContainer.h"
#include "game/meta/HeadGroupsRepository.h"
#include "game/track/SandWallTrigger.h"
#include "game/ui/ResultScreenUI.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

using namespace GameCoreTest;

nlohmann::json ReadContent(const std::string& file) {
    std::ifstream in(Zorbit::FindContentRoot() / file);
    return nlohmann::json::parse(in);
}

// The head placeholders of the level file played at `levelIndex` (the first list, played
// round).
int PlaceholdersOfLevel(int levelIndex) {
    const nlohmann::json names = ReadContent("levels/lists.json")["lists"][0]["levels"];
    const std::string name = names[static_cast<std::size_t>(levelIndex) % names.size()];
    int count = 0;
    const nlohmann::json level = ReadContent("levels/" + name + ".json");
    for (const nlohmann::json& object : level["objects"]) {
        if (object["type"] == "PlaceholderHead") ++count;
    }
    return count;
}

struct PlacedHead {
    int id;
    bool reward;
    glm::vec3 at;
};

class ShippedLevelHeadsTest : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        Engine::Random::InitState(4242);
    }

    // Read once the heads have started (a reward head then sits on its jar).
    std::vector<PlacedHead> Heads() {
        Frames(2);
        std::vector<PlacedHead> placed;
        for (Zorbit::Head* head : CurrentLevel()->LevelHeads().Heads()) {
            placed.push_back(
                {head->ID(), head->_isRewardAdHead, head->GetTransform().LocalPosition()});
        }
        return placed;
    }
    // Runs into a sand wall and closes the failed result: the flow builds the level again.
    void FailAndCloseTheResult() {
        TapPlayArea();
        ASSERT_TRUE(RunUntil(State::Game, 5));
        Frames(2);
        Engine::GameObject& wall = scene->CreateGameObject("SandWall");
        wall.GetTransform().SetPosition(Runner().Character()->GetTransform().Position() +
                                        glm::vec3(0.0f, 0.9f, 0.3f));
        wall.AddComponent<Engine::BoxCollider>(glm::vec3(0.0f), glm::vec3(1.0f));
        wall.AddComponent<Zorbit::SandWallTrigger>();
        ASSERT_TRUE(RunUntil(State::Result, 5));
        Frames(60);
        TapOn(*Canvas().Result->GetGameObject().GetComponentInChildren<Engine::Button>());
        ASSERT_TRUE(RunUntil(State::MainMenu, 5));
    }
};

TEST_F(ShippedLevelHeadsTest, ALevelBuiltAgainAfterAFailureStandsTheSameHeadsInTheSamePlaces) {
    // Level index 9: group 0 has five opened heads, group 1 three, and the reward head 15 is
    // tuned. (Index 3 would ask the rate-us question first.)
    store.SetInt("CURRENTLEVEL", 9);
    Launch();
    const Zorbit::Level* first = CurrentLevel();
    const std::vector<PlacedHead> before = Heads();
    ASSERT_FALSE(before.empty());
    std::set<int> kinds;
    for (const PlacedHead& head : before) kinds.insert(head.id);
    EXPECT_GE(kinds.size(), 3u) << "the draws vary, so a repeat is not a matter of course";

    FailAndCloseTheResult();
    ASSERT_NE(CurrentLevel(), first) << "a new instance of the level";
    const std::vector<PlacedHead> after = Heads();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        SCOPED_TRACE("head " + std::to_string(i));
        EXPECT_EQ(after[i].id, before[i].id);
        EXPECT_EQ(after[i].reward, before[i].reward);
        EXPECT_LT(glm::distance(after[i].at, before[i].at), 1e-4f);
    }
}

TEST_F(ShippedLevelHeadsTest, EveryPlaceOfEveryLevelGetsAnOpenedHeadAndTunedLevelsTheirRewardHead) {
    // The default tuning gives these level indexes a reward head and none of the others one.
    const std::map<int, int> tunedRewards = {{3, 13},  {6, 11},  {9, 15}, {12, 10},
                                             {15, 16}, {18, 14}, {21, 12}};
    const int levels =
        static_cast<int>(ReadContent("levels/lists.json")["lists"][0]["levels"].size());
    ASSERT_GE(levels, 22) << "every tuned reward head has its level";
    for (int level = 0; level < levels; ++level) {
        SCOPED_TRACE("level index " + std::to_string(level));
        const auto tuned = tunedRewards.find(level);
        const int reward = tuned == tunedRewards.end() ? 0 : tuned->second;
        store.SetInt("CURRENTLEVEL", level);
        Launch();
        const auto& collection = Get<Zorbit::HeadGroupsRepository>();
        std::vector<int> rewards;
        const std::vector<PlacedHead> placed = Heads();
        EXPECT_EQ(static_cast<int>(placed.size()), PlaceholdersOfLevel(level))
            << "no place stays empty";
        for (const PlacedHead& head : placed) {
            if (head.reward) {
                rewards.push_back(head.id);
                continue;
            }
            const Zorbit::HeadGroup::Data record = collection.GetHeadByID(head.id);
            EXPECT_EQ(record.Category, Zorbit::HeadCategory::Progression) << "head " << head.id;
            EXPECT_TRUE(collection.IsHeadOpened(record)) << "head " << head.id << " is locked";
        }
        EXPECT_EQ(rewards, reward ? std::vector<int>{reward} : std::vector<int>{});
        game.reset();
        scene.reset();
    }
}

}  // namespace
