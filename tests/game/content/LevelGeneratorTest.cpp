// The level generator: its levels pass the game's own content check at every difficulty, the
// same recipe writes the same text, and the text is the compact form the level files use.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/spline/SplinePath.h"
#include "game/content/ContentProblem.h"
#include "game/content/GameContent.h"
#include "game/content/LevelGenerator.h"
#include "game/level/LevelTemplateBuilder.h"
#include "tests/game/content/ContentFixture.h"

namespace {

using ContentTesting::OverlayFiles;
using nlohmann::json;
using Zorbit::LevelRecipe;

// The shipped content with the generated level added to the list as "generated".
std::vector<Zorbit::ContentProblem> CheckWithLevel(const std::string& text) {
    OverlayFiles files;
    json lists = files.Shipped("levels/lists.json");
    lists["lists"][0]["levels"].push_back("generated");
    files.Replace("levels/lists.json", lists.dump());
    json rewards = files.Shipped("levels/rewards.json");
    rewards["rewards"].push_back(rewards["rewards"].back().get<int>() + 25);
    files.Replace("levels/rewards.json", rewards.dump());
    files.Replace("levels/generated.json", text);
    return Zorbit::ValidateContent(files);
}

int Count(const json& level, const std::string& type) {
    int count = 0;
    for (const json& object : level["objects"]) count += object["type"] == type;
    return count;
}

// The runner (radius 0.45) touches a head whose trigger (up to about 0.5) is nearer than this.
constexpr float kClearance = 1.0f;

// The rows of heads (placeholders at one place along the track) that leave the runner no
// sideways position inside the lane clear of all of them.
std::vector<std::string> BlockedRows(const json& level) {
    const float width = level["track"]["width"];
    std::map<double, std::vector<float>> rows;
    for (const json& object : level["objects"]) {
        if (object["type"] == "PlaceholderHead") {
            rows[object["at"].get<double>()].push_back(object["offset"][0].get<float>());
        }
    }
    std::vector<std::string> blocked;
    for (const auto& [at, heads] : rows) {
        bool free = false;
        for (float x = -width; x <= width + 1e-4f && !free; x += 0.05f) {
            free = std::all_of(heads.begin(), heads.end(),
                               [x](float h) { return std::abs(x - h) >= kClearance; });
        }
        if (!free) blocked.push_back("at " + std::to_string(at));
    }
    return blocked;
}

float TrackLength(const json& level) {
    std::vector<glm::vec3> points;
    for (const json& p : level["track"]["points"]) points.emplace_back(p[0], p[1], p[2]);
    return Engine::SplinePath(points).Length();
}

// Where along the track (0..1) walls stand that end the run of a runner who keeps to the centre
// line but let a steering one past: a wall across the centre line right behind another that
// covers it within the lane (the front wall takes the jet's rays until the runner is through
// it, too late to wash the back one), with ground beside it wide enough for the runner.
std::vector<double> ThickWalls(const json& level) {
    constexpr float kRunnerRadius = 0.45f;
    constexpr float kFreeLane = 2.0f * kRunnerRadius + 0.3f;  // between the lane's edge and it
    constexpr float kMaxSpacing = 2.0f;  // between the two walls' middles; a wall is 1 m deep
    const float width = level["track"]["width"];
    const float half = Zorbit::LevelGeometry::GroundWidth(width) * 0.5f;
    const float length = TrackLength(level);
    struct Wall {
        double at;
        float left, right;
    };
    std::vector<Wall> walls;
    for (const json& object : level["objects"]) {
        if (object["type"] != "SandWall") continue;
        const float x = object["offset"][0];
        walls.push_back({object["at"].get<double>(), x - half, x + half});
    }
    std::vector<double> thick;
    for (const Wall& back : walls) {
        const bool acrossTheMiddle = back.left < -kRunnerRadius && back.right > kRunnerRadius;
        const bool laneBeside = back.left + width >= kFreeLane || width - back.right >= kFreeLane;
        const bool screened = std::any_of(walls.begin(), walls.end(), [&](const Wall& front) {
            const double spacing = (back.at - front.at) * length;
            return spacing > 0.0 && spacing <= kMaxSpacing &&
                   front.left <= std::max(back.left, -width) &&
                   front.right >= std::min(back.right, width);
        });
        if (acrossTheMiddle && laneBeside && screened) thick.push_back(back.at);
    }
    return thick;
}

// A final track's row: positions 0..obstacles, every chestInterval-th (from the first multiple
// on) a chest, the rest obstacles.
struct Row {
    int obstacles = 0;
    int chests = 0;
};
Row RowOf(const json& track) {
    Row row;
    const int interval = track["chestInterval"];
    for (int i = 0; i <= track["obstacles"].get<int>(); ++i) {
        const bool chest = i > 0 && interval > 0 && i % interval == 0;
        (chest ? row.chests : row.obstacles) += 1;
    }
    return row;
}

class GeneratedLevelTest : public testing::TestWithParam<int> {};

TEST_P(GeneratedLevelTest, ALevelOfEveryDifficultyPassesTheContentCheck) {
    for (std::uint64_t seed : {1u, 77u, 4096u}) {
        LevelRecipe recipe{GetParam(), seed, "", seed == 77u ? 15 : 0};
        const std::string text = Zorbit::FormatLevelJson(Zorbit::GenerateLevel(recipe));
        SCOPED_TRACE("seed " + std::to_string(seed) + "\n" + text);
        const auto problems = CheckWithLevel(text);
        EXPECT_TRUE(problems.empty()) << Zorbit::ContentSummary(problems);

        const json level = json::parse(text);
        EXPECT_NEAR(TrackLength(level), Zorbit::TrackLengthFor(GetParam()), 0.5f);
        EXPECT_GE(Count(level, "PlaceholderHead"), 4);
        int rewards = 0;
        for (const json& object : level["objects"]) {
            rewards += object.value("strategy", "") == "Reward";
            if (object.contains("offset")) {
                const float x = object["offset"][0];
                EXPECT_LT(std::abs(x), level["track"]["width"].get<float>())
                    << "inside the lane: " << object.dump();
            }
        }
        EXPECT_EQ(rewards, recipe.RewardHeadId ? 1 : 0);
        EXPECT_EQ(BlockedRows(level), std::vector<std::string>{}) << "rows without a way past";
        // From its difficulty on a level holds a thick wall, before the reward head (taking it
        // makes the runner immortal).
        const std::vector<double> thick = ThickWalls(level);
        if (GetParam() < Zorbit::kThickWallsFrom) {
            EXPECT_EQ(thick.size(), 0u);
        } else {
            ASSERT_GE(thick.size(), 1u) << "no wall the jet cannot wash with a way round it";
            for (const json& object : level["objects"]) {
                if (object.value("strategy", "") == "Reward") {
                    EXPECT_LT(thick.front(), object["at"].get<double>()) << object.dump();
                }
            }
        }
        EXPECT_GE(level["arena"]["enemies"].size(), 2u);
        // The first final track asks no more stages of the crowd than the level has heads; each
        // later one asks more; a row of four obstacles or more holds a chest.
        int previous = 0;
        for (const json& track : level["finalTracks"]["tracks"]) {
            const Row row = RowOf(track);
            if (previous == 0) {
                EXPECT_LE(row.obstacles, Count(level, "PlaceholderHead"));
            }
            EXPECT_GT(row.obstacles, previous) << track.dump();
            if (row.obstacles >= 4) {
                EXPECT_GE(row.chests, 1) << track.dump();
            }
            previous = row.obstacles;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Difficulties, GeneratedLevelTest, testing::Values(1, 3, 6, 7, 12, 24, 40));

TEST(ShippedLevelsTest, EveryRowOfHeadsLeavesTheRunnerAWayPast) {
    const OverlayFiles files;
    const json lists = files.Shipped("levels/lists.json");
    for (const json& name : lists["lists"][0]["levels"]) {
        const std::string file = "levels/" + name.get<std::string>() + ".json";
        EXPECT_EQ(BlockedRows(files.Shipped(file)), std::vector<std::string>{}) << file;
    }
    // The check itself: a row of three across a narrow lane leaves no way past.
    const json narrow = json::parse(R"({"track": {"width": 2.0}, "objects": [
        {"type": "PlaceholderHead", "at": 0.5, "offset": [-1.2, 0, 0]},
        {"type": "PlaceholderHead", "at": 0.5, "offset": [0, 0, 0]},
        {"type": "PlaceholderHead", "at": 0.5, "offset": [1.2, 0, 0]}]})");
    EXPECT_EQ(BlockedRows(narrow).size(), 1u);
}

TEST(LevelGeneratorTest, TheSameRecipeWritesTheSameTextAndAnotherSeedAnotherLevel) {
    const LevelRecipe recipe{14, 99, "Level 14", 0};
    const std::string text = Zorbit::FormatLevelJson(Zorbit::GenerateLevel(recipe));
    EXPECT_EQ(Zorbit::FormatLevelJson(Zorbit::GenerateLevel(recipe)), text);
    LevelRecipe other = recipe;
    other.Seed = 100;
    EXPECT_NE(Zorbit::FormatLevelJson(Zorbit::GenerateLevel(other)), text);
}

// Each difficulty from 7 to 15 brings its own idea, and the level that brings it shows it.
TEST(LevelGeneratorTest, EachIdeaArrivesAtItsOwnDifficultyAndIsShownThere) {
    std::set<Zorbit::LevelIdea> seen;
    for (int d = 1; d <= 20; ++d) {
        const auto ideas = Zorbit::NewIdeasAt(d);
        EXPECT_EQ(ideas.size(), d >= 7 && d <= 15 ? 1u : 0u) << "difficulty " << d;
        for (Zorbit::LevelIdea idea : ideas) EXPECT_TRUE(seen.insert(idea).second);
    }
    const auto level = [](int d) {
        return json::parse(Zorbit::GenerateLevel({d, 5, "", 0}).dump());
    };
    const json lone = level(7);
    int lonely = 0;
    for (const json& object : lone["objects"]) {
        if (object["type"] == "Gate" && std::abs(object["offset"][0].get<float>()) > 1.0f) {
            ++lonely;
        }
    }
    EXPECT_GE(lonely, 2) << "gates beside the lane";
    int wide = 0;
    const json walls = level(9);
    for (const json& object : walls["objects"]) {
        wide += object["type"] == "SandWall" && object["segments"].get<int>() >= 5;
    }
    EXPECT_GE(wide, 2) << "walls of five segments";
    EXPECT_LT(level(13)["track"]["width"].get<float>(), level(12)["track"]["width"].get<float>());
    EXPECT_GE(Count(level(12), "CoinFlask"), 2);
    EXPECT_GE(Count(level(14), "GatePair"), 4) << "evolve gates in pairs of pairs";
}

TEST(LevelGeneratorTest, TheTextKeepsOneObjectPerLineWithinItsColumns) {
    const std::string text = Zorbit::FormatLevelJson(Zorbit::GenerateLevel({20, 3, "", 0}));
    const json level = json::parse(text);
    std::size_t start = 0;
    int objectStarts = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        EXPECT_LE(line.size(), 120u) << line;
        // A placed object opens its own line; one too long for it (a gate pair) opens up.
        if (line.rfind("    {", 0) == 0) ++objectStarts;
    }
    EXPECT_EQ(objectStarts, static_cast<int>(level["objects"].size()));
    EXPECT_EQ(Zorbit::FormatLevelJson(json::array({1, 2.5, "x"})), "[1, 2.5, \"x\"]\n");
}

}  // namespace
