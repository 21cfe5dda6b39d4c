// The track objects a level file places: their designer fields, the problems a wrong field
// gives, and what an instance of the level then holds.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/content/ContentValidator.h"
#include "game/content/PlacedObjectRegistry.h"
#include "game/content/TrackObjectFiles.h"
#include "game/level/LevelTemplateBuilder.h"
#include "game/track/Chest.h"
#include "game/track/Coin.h"
#include "game/track/CoinFlask.h"
#include "game/track/SandTower.h"
#include "game/track/SandWall.h"
#include "game/track/SandWallTrigger.h"
#include "tests/game/content/ContentFixture.h"

namespace {

// Sends single track objects, written as JSON, through the registered builders and checks both
// what is reported and what ends up in a level. ReadObject runs one object through a validator and
// returns this pair: the spawn, absent when the object is left out, and the problems found. The
// first test looks only at the pair. The fixture tests move the spawn into a LevelLayout, build a
// template from it, instantiate that in a scene and inspect the components. A problem alone does
// not mean an absent spawn, as an unknown field gives a problem and still leaves the object in.
struct Read {
    std::optional<Zorbit::PlacedObjectRegistry::Spawn> spawn;
    std::vector<Zorbit::ContentProblem> problems;
};

// The object becomes the whole file, so its fields sit at the root and a problem's path is as
// short as "/count". The returned spawn outlives the overlay, validator and registry, which are
// local here, so a builder must keep the values it read and no references to them.
Read ReadObject(const nlohmann::json& object) {
    ContentTesting::OverlayFiles files;
    files.Replace("levels/test.json", object.dump());
    Zorbit::ContentValidator validator(files);
    Zorbit::PlacedObjectRegistry registry;
    Zorbit::RegisterTrackObjects(registry);
    auto node = validator.Open("levels/test.json");
    const auto* builder = registry.Find(object.value("type", ""));
    EXPECT_NE(builder, nullptr);
    Read read;
    // EXPECT_NE does not stop the function, so an unregistered type gets this far and must not be
    // called through; it then comes back without a spawn.
    if (node && builder) read.spawn = (*builder)(*node);
    // Taken only after the builder has run, since the field problems arise while it reads the
    // node.
    read.problems = validator.TakeProblems();
    return read;
}

TEST(TrackObjectFilesTest, AWrongFieldIsOneProblemAtItsPathAndAWrongValueLeavesTheObjectOut) {
    struct Case {
        const char* json;
        const char* path;
        const char* what;
        const char* expected;
        bool leftOut = true;
    };
    // Each object has exactly one fault, which keeps the count of problems at one. The range cases
    // name the broken limit as the expected text: 13 segments against at most 12, a count of 0
    // against at least 1.
    const Case cases[] = {
        {R"({"type": "CoinLine", "at": 0.2, "spacing": 2})", "/count", "missing", "an integer"},
        {R"({"type": "CoinLine", "at": 0.2, "count": 0, "spacing": 2})", "/count", "0", "1"},
        {R"({"type": "CoinLine", "at": 0.2, "count": 4, "spacing": "far"})", "/spacing", "far",
         "a number"},
        {R"({"type": "CoinFlask", "at": 0.2, "max": 0})", "/max", "0", "1"},
        {R"({"type": "CoinFlask", "at": 0.2, "coins": -2})", "/coins", "-2", "0"},
        {R"({"type": "SandWall", "at": 0.5, "segments": 13})", "/segments", "13", "12"},
        {R"({"type": "SandTower", "at": 0.5, "chestNumber": 1.5})", "/chestNumber", "1.5",
         "an integer"},
        {R"({"type": "Coin", "at": 0.5, "value": 3})", "/value", "unknown", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const Read read = ReadObject(nlohmann::json::parse(c.json));
        EXPECT_EQ(read.spawn.has_value(), !c.leftOut);
        // An assertion, because problems[0] is read next; a failure here ends the test and leaves
        // the remaining cases unrun.
        ASSERT_EQ(read.problems.size(), 1u);
        const Zorbit::ContentProblem& problem = read.problems[0];
        EXPECT_EQ(problem.File, "levels/test.json");
        EXPECT_EQ(problem.Path, c.path);
        EXPECT_NE(problem.What.find(c.what), std::string::npos) << problem.ToString();
        // The two texts are joined, so the fragment may stand in either of them.
        EXPECT_NE((problem.What + problem.Expected).find(c.expected), std::string::npos)
            << problem.ToString();
    }
}

// A level whose straight start track runs 100 m along z, with the objects read from JSON.
class TrackObjectLevel : public testing::Test {
protected:
    // Takes only objects that read without problems, since their spawn is dereferenced. Each must
    // also hold "type" and "at": they are const here, and nlohmann's const operator[] does not
    // allow a missing key.
    Engine::GameObject& Build(const std::vector<nlohmann::json>& objects) {
        Zorbit::LevelLayout layout;
        layout.TrackPoints = {{0, 0, 0}, {0, 0, 100}};
        layout.Width = 3.0f;
        for (const nlohmann::json& object : objects) {
            Read read = ReadObject(object);
            EXPECT_TRUE(read.problems.empty());
            Zorbit::PlacedObject placed;
            placed.Type = object["type"];
            if (object["at"].is_number()) placed.At = object["at"].get<float>();
            if (object.contains("offset")) {
                placed.Offset = {object["offset"][0], object["offset"][1], object["offset"][2]};
            }
            placed.Spawn = std::move(*read.spawn);
            layout.Objects.push_back(std::move(placed));
        }
        // The fixture holds the template, so it stays alive while the test body inspects the
        // instance.
        level = std::make_unique<Engine::Template>(Zorbit::BuildLevelTemplate(layout, "Test"));
        return scene.Instantiate(*level);
    }

    Engine::Scene scene;
    std::unique_ptr<Engine::Template> level;
};

TEST_F(TrackObjectLevel, ACoinLineRunsAlongTheTrackFromItsPlace) {
    Engine::GameObject& root = Build({nlohmann::json::parse(
        R"({"type": "CoinLine", "at": 0.1, "offset": [1.5, 0, 0], "count": 4, "spacing": 2.5})")});
    const std::vector<Zorbit::Coin*> coins = root.GetComponentsInChildren<Zorbit::Coin>();
    ASSERT_EQ(coins.size(), 4u);
    for (std::size_t i = 0; i < coins.size(); ++i) {
        const glm::vec3 at = coins[i]->GetTransform().Position();
        EXPECT_NEAR(at.x, 1.5f, 1e-3f);
        // At 0.1 of a 100 m track the line begins at z = 10, so the four coins stand at 10, 12.5,
        // 15 and 17.5, all with the same sideways offset.
        EXPECT_NEAR(at.z, 10.0f + 2.5f * static_cast<float>(i), 1e-2f);
    }
}

TEST_F(TrackObjectLevel, TheObjectsGetTheirDesignerValues) {
    Engine::GameObject& root = Build({
        nlohmann::json::parse(R"({"type": "Coin", "at": 0.2})"),
        nlohmann::json::parse(R"({"type": "CoinFlask", "at": 0.3, "max": 6, "coins": 8})"),
        nlohmann::json::parse(R"({"type": "SandWall", "at": 0.5, "segments": 5})"),
        nlohmann::json::parse(R"({"type": "SandTower", "at": 0.7, "offset": [4, 0, 0],
                                   "chestNumber": 1})"),
    });
    // Also shows that the flask, wall and tower bring no Coin component of their own.
    EXPECT_EQ(root.GetComponentsInChildren<Zorbit::Coin>().size(), 1u);
    auto* flask = root.GetComponentInChildren<Zorbit::CoinFlask>();
    ASSERT_NE(flask, nullptr);
    // The 8 coins are capped at the max of 6 in Value(), while the base number keeps the 8 from
    // the file. The two differ so that swapped fields would be noticed.
    EXPECT_EQ(flask->Value(), 6);
    EXPECT_EQ(flask->_baseCoinNumber, 8);
    auto* wall = root.GetComponentInChildren<Zorbit::SandWall>();
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->Triggers().size(), 5u);
    EXPECT_NEAR(wall->GetTransform().Position().z, 50.0f, 1e-2f);
    auto* tower = root.GetComponentInChildren<Zorbit::SandTower>();
    ASSERT_NE(tower, nullptr);
    EXPECT_EQ(tower->_chestNumber, 1);
    // The offset of 4 is larger than the layout's Width of 3, so it must arrive unclamped.
    EXPECT_NEAR(tower->GetTransform().Position().x, 4.0f, 1e-3f);
}

}  // namespace
