// The shipped final tracks, as the level files describe them and the level template builds them,
// and the problems a level file's "finalTracks" can have.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/TextMesh.h"
#include "game/content/ContentProblem.h"
#include "game/content/GameContent.h"
#include "game/content/HeadsContent.h"
#include "game/level/Level.h"
#include "game/level/LevelEndPlane.h"
#include "game/level/LevelsStoragesStorage.h"
#include "game/level/PlaceholderHead.h"
#include "game/levelend/FinalTrack.h"
#include "game/track/Chest.h"
#include "game/track/Obstacle.h"
#include "tests/game/content/ContentFixture.h"

namespace {

using Zorbit::FinalTrack;

// Projects the item's offset from the lane's origin onto the lane's forward axis, so a sideways
// offset adds nothing: an item 1.5 to the side and 12 ahead gives 12. That is why both planes of a
// pair can be compared through it. An item behind the origin gives a negative distance.
float Along(const FinalTrack& track, const Engine::Component& item) {
    const Engine::Transform& lane = track.GetTransform();
    return glm::dot(item.GetTransform().Position() - lane.Position(), lane.Forward());
}

TEST(ShippedFinalTracks, EveryTrackHasABossARowBeforeTheDrinkAndPairsOfLabelledPlanes) {
    Zorbit::GameContent content =
        Zorbit::LoadGameContent(Zorbit::ContentFiles(Zorbit::FindContentRoot()));
    ASSERT_TRUE(content.Problems.empty()) << Zorbit::ContentSummary(content.Problems);
    const Zorbit::LevelsStorage& levels = content.Levels->GetStorage(0);
    // Each level is instantiated in a scene of its own, which goes away with the loop body, so
    // nothing of one level is around when the next is checked.
    for (int i = 0; i < levels.Count(); ++i) {
        Engine::Scene scene;
        Zorbit::Level& level = *scene.Instantiate(levels.GetLevel(i)).GetComponent<Zorbit::Level>();
        // Counted before a track is activated, so the number belongs to the level as it was
        // instantiated.
        const auto heads =
            level.GetGameObject().GetComponentsInChildren<Zorbit::PlaceholderHead>(true).size();
        bool first = true;
        for (FinalTrack* track : level.FinalTracks()) {
            SCOPED_TRACE("level " + std::to_string(i) + " " + track->GetName());
            EXPECT_NE(content.Heads->FindTemplate(track->_bossHeadId), nullptr)
                << "boss " << track->_bossHeadId << " is a head of heads.json";
            track->GetGameObject().SetActive(true);  // builds it
            const glm::vec3 boss = track->BossHead()->Position();
            // Distance from the lane's origin to the point 20 units before the boss, where the
            // crowd stops to drink: a boss at 80 gives 60. Blocks, chests and planes must lie
            // before it to be met by the march.
            const float drinkAt =
                glm::dot(boss - track->GetTransform().Position(), track->GetTransform().Forward()) -
                20.0f;

            const auto& obstacles = track->GetListObstacles();
            const auto& chests = track->GetListChests();
            // Fatal, because back() is called on this list below and is undefined on an empty
            // vector. The chests are only expected to be there, so their back() has a guard of its
            // own.
            ASSERT_FALSE(obstacles.empty());
            EXPECT_FALSE(chests.empty()) << "something to open on the way";
            // Checking the last block alone covers the row as long as the list runs in order along
            // the lane.
            EXPECT_LT(Along(*track, *obstacles.back()), drinkAt);
            if (!chests.empty()) {
                EXPECT_LT(Along(*track, *chests.back()), drinkAt);
            }
            // The level's whole crowd gets through the first track's blocks; later tracks are
            // harder.
            if (first) {
                EXPECT_LE(obstacles.size(), heads);
            }
            first = false;

            const auto& planes = track->GetLevelEndPlanes();
            // At least two pairs, and an even count, or the split into halves below would match
            // the wrong planes.
            ASSERT_GE(planes.size(), 4u);
            ASSERT_EQ(planes.size() % 2, 0u);
            const std::size_t half = planes.size() / 2;
            for (std::size_t p = 0; p < half; ++p) {
                // The list holds one side's planes first and then the other side's, so the partner
                // of plane p is half a list further on: with 10 planes, 0 goes with 5 and 4 with
                // 9.
                const Zorbit::LevelEndPlane& left = *planes[p];
                const Zorbit::LevelEndPlane& right = *planes[p + half];
                EXPECT_NEAR(Along(*track, left), Along(*track, right), 1e-3f);
                EXPECT_LT(Along(*track, left), drinkAt) << "the crowd reaches every pair";
                // Fatal, since both texts are dereferenced right after.
                ASSERT_TRUE(left.CurrentMultiplierText() && right.CurrentMultiplierText());
                // The first pair reads 1.0, the second 1.1, the fifth 1.4. The expected text comes
                // from the same formatter as the label, so float rounding cannot make the two
                // differ.
                EXPECT_EQ(
                    left.CurrentMultiplierText()->Text(),
                    Zorbit::LevelEndPlane::MultiplierText(1.0f + 0.1f * static_cast<float>(p)));
                EXPECT_EQ(right.CurrentMultiplierText()->Text(),
                          left.CurrentMultiplierText()->Text());
                if (p > 0) {
                    // Pairs must lie strictly further on than the one before. The left planes
                    // suffice, as each right plane was matched to its left one above.
                    EXPECT_GT(Along(*track, left), Along(*track, *planes[p - 1]));
                }
            }
        }
    }
}

struct FileCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table must not capture anything. It receives
    // the "tracks" array itself, not the whole level.
    void (*edit)(nlohmann::json& tracks);
    const char* path;  // of the one problem, under /finalTracks
    // Looked for as a part of the problem's message, so the rest of the wording may change freely.
    const char* what;
};

// The edits rely on the level having exactly two tracks: dropping the last leaves 1 of 2, and t[1]
// is the second track.
const FileCase kFileCases[] = {
    {"FewerEntriesThanTracks", [](nlohmann::json& t) { t.erase(t.size() - 1); }, "/tracks",
     "described 1 of 2 final tracks"},
    {"RowPastTheBoss", [](nlohmann::json& t) { t[0]["obstacles"] = 60; }, "/tracks/0",
     "past the boss"},
    {"PairsOutOfOrder",
     [](nlohmann::json& t) {
         // The pair at 10 comes after the one at 20, so the problem is placed on index 1, the
         // entry that breaks the order.
         t[1]["multipliers"] = {20, 10};
     },
     "/tracks/1/multipliers/1", "after one at"},
    {"UnknownField", [](nlohmann::json& t) { t[0]["dragons"] = 3; }, "/tracks/0/dragons", ""},
    {"NegativeBoss", [](nlohmann::json& t) { t[1]["boss"] = -2; }, "/tracks/1/boss", ""},
};

class FinalTrackFileTest : public ::testing::TestWithParam<FileCase> {};

TEST_P(FinalTrackFileTest, ReportsTheOneProblem) {
    const FileCase& c = GetParam();
    ContentTesting::OverlayFiles files;
    nlohmann::json level = files.Shipped("levels/level03.json");
    // Checked before the edit, because indexing a mutable JSON array past its end makes it grow
    // instead of failing, and the case would then test something else.
    ASSERT_EQ(level["finalTracks"]["tracks"].size(), 2u);
    c.edit(level["finalTracks"]["tracks"]);
    files.Replace("levels/level03.json", level.dump());
    const std::vector<Zorbit::ContentProblem> problems = Zorbit::ValidateContent(files);
    // Exactly one problem: the edit must not set off follow-up reports. Fatal, as problems[0] is
    // read below.
    ASSERT_EQ(problems.size(), 1u) << Zorbit::ContentSummary(problems);
    EXPECT_EQ(problems[0].File, "levels/level03.json");
    EXPECT_EQ(problems[0].Path, std::string("/finalTracks") + c.path) << problems[0].ToString();
    EXPECT_NE(problems[0].What.find(c.what), std::string::npos) << problems[0].ToString();
}

// Names each case after its row. GoogleTest wants these names unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(FinalTracks, FinalTrackFileTest, ::testing::ValuesIn(kFileCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(FinalTrackFile, ALevelThatSaysNothingOfItsTracksGetsTheDefaultOnes) {
    ContentTesting::OverlayFiles files;
    nlohmann::json level = files.Shipped("levels/level03.json");
    // Only the "tracks" key goes; the rest of "finalTracks" stays as shipped.
    level["finalTracks"].erase("tracks");
    files.Replace("levels/level03.json", level.dump());
    Zorbit::GameContent content = Zorbit::LoadGameContent(files);
    ASSERT_TRUE(content.Problems.empty()) << Zorbit::ContentSummary(content.Problems);
    Engine::Scene scene;
    // Storage indices start at 0, so level03.json is level 2 here.
    Zorbit::Level& level3 =
        *scene.Instantiate(content.Levels->GetStorage(0).GetLevel(2)).GetComponent<Zorbit::Level>();
    ASSERT_EQ(level3.FinalTracks().size(), 2u);
    FinalTrack& track = *level3.FinalTracks()[1];
    // The lists are filled by activation, so it has to come before the counts below.
    track.GetGameObject().SetActive(true);
    EXPECT_EQ(track.GetListObstacles().size(), 28u);
    EXPECT_EQ(track.GetListChests().size(), 3u);
    // Ten planes make five pairs.
    EXPECT_EQ(track.GetLevelEndPlanes().size(), 10u);
    EXPECT_EQ(track._bossHeadId, 0) << "no boss unless the file names one";
}

}  // namespace
