/*
 * Checks the shipped level content and the builder that turns a layout into a level. The fixture
 * loads the content for each test, stops at any content problem and creates instances of the level
 * templates in one scene, on which the tests measure track length and curve, arena and final
 * tracks, colours and meshes. The builder tests need no content files: they make layouts by hand,
 * some of which must be refused, and one whose placed objects record the pose they were given.
 * Level indexes count from 0, while TrackLengthFor counts from 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/ContentFiles.h"
#include "game/content/ContentProblem.h"
#include "game/content/GameContent.h"
#include "game/content/LevelGenerator.h"
#include "game/level/Level.h"
#include "game/level/LevelGates.h"
#include "game/level/LevelHeadsContainer.h"
#include "game/level/LevelTemplateBuilder.h"
#include "game/level/LevelsRewardStorage.h"
#include "game/level/LevelsStoragesStorage.h"
#include "game/level/Track.h"
#include "game/levelend/FightArena.h"
#include "game/levelend/FightArenaPoints.h"
#include "game/levelend/FinalTrack.h"

namespace {

using Engine::GameObject;
using Engine::Transform;
using Zorbit::Level;
namespace Geometry = Zorbit::LevelGeometry;

// The final-track length every shipped level file gives.
constexpr float kShippedFinalTrackLength = 85.0f;

// The weights add up to 1, so a grey keeps its own value: 0.5 in all three channels gives 0.5.
// That makes ground and kerb comparable by brightness whatever their hues; alpha plays no part.
float Luminance(const glm::vec4& c) {
    return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

// Returns the first renderer whose object has the name, inactive ones included. A missing one
// throws with both names in the message, so callers never hold a null. The reference is valid only
// while the instance lives.
const Engine::MeshRenderer& RendererNamed(const GameObject& parent, const std::string& name) {
    for (auto* renderer : parent.GetComponentsInChildren<Engine::MeshRenderer>(true)) {
        if (renderer->GetGameObject().GetName() == name) return *renderer;
    }
    throw std::runtime_error("no renderer " + name + " under " + parent.GetName());
}

// Largest and smallest distance of a mesh's vertices (in world space) from the track's spline.
std::pair<float, float> DistanceRange(const Engine::MeshRenderer& renderer,
                                      const Engine::SplinePath& spline) {
    // Vertices are stored in the mesh's own space and must be brought into world space before they
    // are compared with the spline.
    const glm::mat4& world = renderer.GetTransform().LocalToWorldMatrix();
    float low = 1e9f, high = 0.0f;
    for (const glm::vec3& local : renderer.GetMesh()->positions) {
        const glm::vec3 p = glm::vec3(world * glm::vec4(local, 1.0f));
        // Project finds where on the spline the vertex is nearest and Evaluate turns that into a
        // point. Only x and z count after that, so a mesh lying a little above or below the track
        // measures the same. A mesh without vertices would give 1e9 and 0.
        const glm::vec3 nearest = spline.Evaluate(spline.Project(p));
        const float d = glm::length(glm::vec2(p.x - nearest.x, p.z - nearest.z));
        low = std::min(low, d);
        high = std::max(high, d);
    }
    return {low, high};
}

class DefaultLevelsTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use the list
    // and the rewards without checking them for null.
    void SetUp() override {
        _content = Zorbit::LoadGameContent(Zorbit::ContentFiles(Zorbit::FindContentRoot()));
        ASSERT_TRUE(_content.Problems.empty()) << Zorbit::ContentSummary(_content.Problems);
        ASSERT_TRUE(_content.Levels && _content.Rewards);
        ASSERT_EQ(_content.Levels->Count(), 1);
        // Points into the loaded content, so _content must not be replaced while _list is in use.
        _list = &_content.Levels->GetStorage(0);
    }

    // Every call adds another instance to the scene, where it stays until the test ends. The
    // template must have its Level on the root object, since the result is dereferenced unchecked.
    Level& Instantiate(int index) {
        return *_scene.Instantiate(_list->GetLevel(index)).GetComponent<Level>();
    }

    Zorbit::GameContent _content;
    const Zorbit::LevelsStorage* _list = nullptr;
    // Declared last and so destroyed first: the instances are gone before the content their
    // templates came from.
    Engine::Scene _scene;
};

// Level n's start track is TrackLengthFor(n) long: 60 units at the first level, 140 at the
// sixth, then 6 more per level.
TEST_F(DefaultLevelsTest, TracksGrowFrom60UnitsLevelByLevelAndCurve) {
    ASSERT_GE(_list->Count(), 20);
    float previous = 0.0f;
    for (int i = 0; i < _list->Count(); ++i) {
        Level& level = Instantiate(i);
        ASSERT_NE(level.StartTrack(), nullptr);
        const Engine::SplinePath& spline = level.StartTrack()->Spline();
        EXPECT_NEAR(spline.Length(), Zorbit::TrackLengthFor(i + 1), 0.5f) << "level " << i;
        // The smallest step between levels is 6 units. With both lengths allowed to be 0.5 off
        // their targets, a gain of 5 is what remains in the worst case.
        EXPECT_GT(spline.Length(), previous + 5.0f) << "level " << i;
        previous = spline.Length();
        // A curving track: its heading turns by more than a few degrees somewhere.
        float widest = 0.0f;
        // Samples 41 headings from start to end. The angle is measured in radians from the z axis,
        // so 0.15 is a little under 9 degrees.
        for (int k = 0; k <= 40; ++k) {
            const glm::vec3 t = spline.EvaluateTangent(static_cast<float>(k) / 40.0f);
            widest = std::max(widest, std::abs(std::atan2(t.x, t.z)));
        }
        EXPECT_GT(widest, 0.15f) << "level " << i;
        EXPECT_GT(level.StartTrack()->Width(), 1.0f);
    }
    // These two compare with plain numbers, so a change to TrackLengthFor itself is noticed too;
    // the loop above would simply follow it.
    EXPECT_NEAR(Instantiate(0).StartTrack()->Spline().Length(), 60.0f, 0.5f);
    EXPECT_NEAR(Instantiate(5).StartTrack()->Spline().Length(), 140.0f, 0.5f);
    // previous holds the last level's length by now. With 6 units a level after the sixth, 24
    // levels end at 140 + 18 * 6 = 248, and a 25th at 254 would break this limit.
    EXPECT_LE(previous, 250.0f) << "the longest level stays a short run";
}

TEST_F(DefaultLevelsTest, EveryLevelHasAnInactiveArenaAndInactiveFinalTracksAfterTheEnd) {
    for (int i = 0; i < _list->Count(); ++i) {
        Level& level = Instantiate(i);
        // Position and direction at the very end of the start track, against which the arena and
        // the final tracks are measured.
        const Engine::SplineSample end = level.StartTrack()->Spline().Sample(1.0f);

        Zorbit::FightArena* arena = level.Arena();
        ASSERT_NE(arena, nullptr) << "level " << i;
        EXPECT_FALSE(arena->GetGameObject().ActiveSelf());
        const glm::vec3 centre = arena->GetTransform().Position();
        // The dot product gives how far the centre lies ahead along the track's final direction. A
        // centre beside or behind the end would give zero or less.
        EXPECT_GT(glm::dot(centre - end.position, end.forward), Geometry::kArenaRadius * 0.5f);
        ASSERT_TRUE(arena->CameraOverview() && arena->FightHeads() && arena->Points());
        const Transform& camera = *arena->CameraOverview();
        EXPECT_GT(camera.Position().y, centre.y + 5.0f);
        // Both vectors have length 1, so 0.99 means the camera looks at the centre to within about
        // 8 degrees.
        EXPECT_GT(glm::dot(camera.Forward(), glm::normalize(centre - camera.Position())), 0.99f);
        EXPECT_EQ(arena->Points()->GetGameObject().GetComponentInParent<Zorbit::FightArena>(true),
                  arena);

        ASSERT_GE(level.FinalTracks().size(), 1u) << "level " << i;
        for (Zorbit::FinalTrack* lane : level.FinalTracks()) {
            ASSERT_NE(lane, nullptr);
            EXPECT_FALSE(lane->GetGameObject().ActiveSelf());
            const Transform& start = lane->GetTransform();
            EXPECT_LT(glm::length(start.Position() - end.position), 0.01f);
            ASSERT_TRUE(lane->BossHead() && lane->CameraOverview() &&
                        lane->PrepareCameraOverview());
            const glm::vec3 boss = lane->BossHead()->Position();
            // Projecting onto the lane's direction gives the distance travelled along the lane,
            // whatever the boss's height or sideways offset.
            const float along = glm::dot(boss - start.Position(), start.Forward());
            EXPECT_NEAR(along, kShippedFinalTrackLength - Geometry::kBossFromEnd, 0.01f);
            // Along the lane, so that "behind the boss" is between the crowd and the boss.
            EXPECT_GT(glm::dot(lane->BossHead()->Forward(), start.Forward()), 0.99f);
            const Transform& bossCamera = *lane->CameraOverview();
            // A cosine of 0.98 allows about 11 degrees between the view direction and the line to
            // the boss.
            EXPECT_GT(glm::dot(bossCamera.Forward(), glm::normalize(boss - bossCamera.Position())),
                      0.98f);
            // A negative distance along the lane means that this camera stands behind the lane's
            // start.
            EXPECT_LT(glm::dot(lane->PrepareCameraOverview()->Position() - start.Position(),
                               start.Forward()),
                      0.0f);
        }
    }
}

TEST_F(DefaultLevelsTest, LevelsCarryTheirPartsAndLookDifferent) {
    std::vector<glm::vec4> backgrounds;
    for (int i = 0; i < _list->Count(); ++i) {
        Level& level = Instantiate(i);
        EXPECT_NE(level.GetGameObject().GetComponentInChildren<Zorbit::LevelGates>(true), nullptr);
        EXPECT_TRUE(level.LevelHeads().Heads().empty());
        EXPECT_EQ(level.GunsSettings().Traits.Colors.size(), 2u);
        EXPECT_GT(level.GunsSettings().Traits.Distance, 0.0f);
        const glm::vec4 color = level.Background().Color;
        // Each colour is compared with those of all earlier levels, so by the end every pair has
        // been checked, not just neighbours.
        for (const glm::vec4& other : backgrounds) {
            EXPECT_GT(glm::length(color - other), 0.1f) << "level " << i;
        }
        backgrounds.push_back(color);
    }
}

TEST_F(DefaultLevelsTest, RewardsGrowWithTheLevelAndCoverTheList) {
    ASSERT_EQ(_content.Rewards->Count(), _list->Count());
    // Starts at 1 because each reward is compared with the one before. Together with the first
    // being above zero, this makes all rewards positive.
    for (int i = 1; i < _content.Rewards->Count(); ++i) {
        EXPECT_GT(_content.Rewards->GetForLevel(i), _content.Rewards->GetForLevel(i - 1));
    }
    EXPECT_GT(_content.Rewards->GetForLevel(0), 0);
}

// The ground is a ribbon the lane's width plus a margin, with a darker kerb along each edge.
TEST_F(DefaultLevelsTest, TheGroundCoversTheLaneAndIsEdgedByDarkerKerbs) {
    Level& level = Instantiate(2);
    const Zorbit::Track& track = *level.StartTrack();
    // Distances are taken from the centre line, hence half of the ground's width. Width() is
    // compared with them directly, so it counts here as a reach to each side.
    const float half = Geometry::GroundWidth(track.Width()) * 0.5f;
    EXPECT_GT(half, track.Width());

    const Engine::MeshRenderer& ground = RendererNamed(track.GetGameObject(), "Ground");
    const auto [groundLow, groundHigh] = DistanceRange(ground, track.Spline());
    // Lowest and highest distance are both the half width, so the ground's vertices lie only on
    // its two edges and none run along the middle.
    EXPECT_NEAR(groundLow, half, 0.05f);
    EXPECT_NEAR(groundHigh, half, 0.05f);

    const Engine::MeshRenderer& kerbs = RendererNamed(track.GetGameObject(), "Kerbs");
    const auto [kerbLow, kerbHigh] = DistanceRange(kerbs, track.Spline());
    // The kerbs lie between the lane's reach and the ground's edge, so they neither narrow the
    // lane nor stick out past the ground.
    EXPECT_GT(kerbLow, track.Width());
    EXPECT_LE(kerbHigh, half + 0.05f);
    ASSERT_TRUE(ground.CurrentMaterial() && kerbs.CurrentMaterial());
    EXPECT_LT(Luminance(kerbs.CurrentMaterial()->GetColor("_BaseColor")),
              Luminance(ground.CurrentMaterial()->GetColor("_BaseColor")) - 0.1f);

    // Meshes are made once per template: a second instance draws the same ones.
    Level& again = Instantiate(2);
    EXPECT_EQ(RendererNamed(again.StartTrack()->GetGameObject(), "Ground").GetMesh(),
              ground.GetMesh());
}

TEST(LevelTemplateBuilderTest, RefusesLayoutsThatCannotMakeALevel) {
    struct Case {
        const char* what;
        Zorbit::LevelLayout layout;
    };
    Zorbit::LevelLayout good;
    good.TrackPoints = {{0, 0, 0}, {0, 0, 20}};
    // Copies the valid layout and applies one change, so each case breaks a single rule and a
    // refusal can only come from that.
    const auto with = [&](auto change) {
        Zorbit::LevelLayout layout = good;
        change(layout);
        return layout;
    };
    const Case cases[] = {
        {"one point", with([](auto& l) {
             l.TrackPoints = {{0, 0, 0}};
         })},
        {"coincident points", with([](auto& l) {
             l.TrackPoints = {{1, 0, 1}, {1, 0, 1}};
         })},
        {"zero width", with([](auto& l) { l.Width = 0.0f; })},
        {"negative final tracks", with([](auto& l) { l.FinalTrackCount = -1; })},
        {"final tracks shorter than the boss's distance",
         with([](auto& l) { l.FinalTrackLength = Geometry::kBossFromEnd; })},
        {"no arena points in a row", with([](auto& l) { l.ArenaPointsInRow = 0; })},
        {"a placed object that cannot be built", with([](auto& l) {
             // The last field is the function that builds the object; here it is null.
             l.Objects.push_back({"Gate", 0.5f, glm::vec3(0.0f), nullptr});
         })},
    };
    for (const Case& c : cases) {
        EXPECT_THROW(Zorbit::BuildLevelTemplate(c.layout, "broken"), std::invalid_argument)
            << c.what;
    }
    // Zero final tracks is a valid layout, unlike -1 above, and it still gets its arena.
    Zorbit::LevelLayout none = with([](auto& l) { l.FinalTrackCount = 0; });
    Engine::Scene scene;
    Level& level =
        *scene.Instantiate(Zorbit::BuildLevelTemplate(none, "plain")).GetComponent<Level>();
    EXPECT_TRUE(level.FinalTracks().empty());
    EXPECT_NE(level.Arena(), nullptr);
}

// A percent places along the track, facing its direction, with the offset in that frame; a
// point places in the level's frame with the offset added.
TEST(LevelTemplateBuilderTest, PlacedObjectsStandWhereTheLayoutSays) {
    Zorbit::LevelLayout layout;
    // The track bends from the z direction towards x, so a pose that ignored the track's direction
    // would fail at the halfway point.
    layout.TrackPoints = {{0, 0, 0}, {0, 0, 10}, {10, 0, 20}, {20, 0, 20}};
    std::vector<std::pair<std::string, Zorbit::PlacedObjectPose>> spawned;
    // The name is captured by value, because the returned function is called long after record has
    // returned. The list is captured by reference and has to outlive every instantiation of the
    // template.
    const auto record = [&](std::string name) {
        return
            [&spawned, name](const Zorbit::LevelSite& site, const Zorbit::PlacedObjectPose& pose) {
                // The heads and gates objects must already carry their components when an object
                // is placed, since it may register with them.
                EXPECT_NE(site.Heads.GetComponent<Zorbit::LevelHeadsContainer>(), nullptr);
                EXPECT_NE(site.Gates.GetComponent<Zorbit::LevelGates>(), nullptr);
                spawned.emplace_back(name, pose);
            };
    };
    layout.Objects.push_back({"A", 0.5f, glm::vec3(1.0f, 0.5f, 0.0f), record("percent")});
    layout.Objects.push_back({"B", glm::vec3(3, 0, 4), glm::vec3(0, 1, 0), record("point")});
    Engine::Scene scene;
    const Engine::Template level = Zorbit::BuildLevelTemplate(layout, "placed");
    scene.Instantiate(level);
    // Two entries after one instantiation: building the template has placed nothing by itself.
    ASSERT_EQ(spawned.size(), 2u);

    const Engine::SplinePath spline(layout.TrackPoints);
    const Engine::SplineSample middle = spline.Sample(0.5f);
    const auto& [first, atPercent] = spawned[0];
    EXPECT_EQ(first, "percent");
    const glm::vec3 forward = atPercent.Rotation * glm::vec3(0, 0, 1);
    // The track's direction is flattened before comparing, so a placed object is turned only about
    // the vertical axis.
    EXPECT_GT(glm::dot(forward, glm::normalize(glm::vec3(middle.forward.x, 0, middle.forward.z))),
              0.999f);
    // The offset (1, 0.5, 0) becomes one unit to the track's right and half a unit up from the
    // point at 50 percent.
    const glm::vec3 expected =
        middle.position + glm::normalize(middle.right) * 1.0f + glm::vec3(0, 0.5f, 0);
    EXPECT_LT(glm::length(atPercent.Position - expected), 0.01f);
    // The point (3, 0, 4) plus the offset (0, 1, 0) is (3, 1, 4), with no turning by the track.
    EXPECT_LT(glm::length(spawned[1].second.Position - glm::vec3(3, 1, 4)), 1e-5f);

    spawned.clear();
    scene.Instantiate(level);
    EXPECT_EQ(spawned.size(), 2u) << "every instance gets its own objects";
}

}  // namespace
