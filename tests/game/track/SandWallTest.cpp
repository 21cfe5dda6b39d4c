// Sand walls: each segment washes away through its own blend shape and stops blocking at the
// threshold; the runner's trigger meets only the segments still standing.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/shooting/GameLayers.h"
#include "game/shooting/WaterShootable.h"
#include "game/track/SandWall.h"
#include "game/track/SandWallTrigger.h"
#include "game/track/TrackMeshes.h"
#include "game/track/TrackTemplates.h"
#include "tests/game/track/TrackFixture.h"

namespace {

// Shoots at the segments of a sand wall and checks how far each has washed away, whether it still
// blocks, and what rays and the runner's trigger meet. A shot starts a tween that raises the
// weight of the segment's blend shape over the following frames, and at weight 80 the segment's
// trigger object is switched off. One index names a segment throughout: its shootable, its trigger
// and its blend shape. The mesh test at the end needs no scene and checks the geometry that those
// weights deform.
constexpr float kCooldown = 0.2f;

class SandWallTest : public TrackTest::TrackFixture {
protected:
    void SetUp() override {
        TrackFixture::SetUp();
        Zorbit::SandWallShape shape;
        shape.Segments = 3;
        shape.Width = 6.0f;
        // Three segments over a width of 6 are 2 wide each, with centres at x = -2, 0 and 2 for
        // segments 0, 1 and 2. The ray and the runner's positions further down depend on these
        // numbers.
        root = &Place(Zorbit::SandWallTemplate(shape));
        wall = root->GetComponent<Zorbit::SandWall>();
        shootables = root->GetComponentsInChildren<Zorbit::WaterShootable>(true);
        ASSERT_EQ(shootables.size(), 3u);
        ASSERT_EQ(wall->Triggers().size(), 3u);
    }
    void Shoot(int segment, float duration = kCooldown) {
        shootables[static_cast<std::size_t>(segment)]->Shoot(duration, 1, false);
    }
    float Weight(int segment) const {
        // Reads the weight from the renderer, so the tests see what is actually drawn and not a
        // separate damage count.
        return wall->_wallMeshRenderer->GetBlendShapeWeight(segment);
    }
    bool Blocks(int segment) const {
        // A segment counts as blocking while its trigger's object is active in the hierarchy.
        return wall->Triggers()[static_cast<std::size_t>(segment)]
            ->GetGameObject()
            .ActiveInHierarchy();
    }

    Engine::GameObject* root = nullptr;
    Zorbit::SandWall* wall = nullptr;
    std::vector<Zorbit::WaterShootable*> shootables;
};

TEST_F(SandWallTest, ASegmentStopsBlockingAfterItsFourthShotAndOnlyThatSegment) {
    struct Case {
        int shots;
        float weight;
        bool blocks;
    };
    // A shot adds 20, so three give 60 and the fourth reaches the threshold of 80, which already
    // counts as washed. Six would add up to 120, but the weight stops at 100.
    for (const Case& c : {Case{0, 0.0f, true}, Case{1, 20.0f, true}, Case{3, 60.0f, true},
                          Case{4, 80.0f, false}, Case{6, 100.0f, false}}) {
        // Every case needs a wall that has not been shot yet, so the whole scene is rebuilt and
        // the shot counts do not add up across cases.
        SetUp();
        SCOPED_TRACE(c.shots);
        for (int i = 0; i < c.shots; ++i) {
            Shoot(1, 0.1f);
            // The tween lasts 0.1 s, about 6 frames, so 12 leave room to spare.
            Frames(12);  // each shot's tween ends before the next
        }
        EXPECT_FLOAT_EQ(Weight(1), c.weight);
        EXPECT_EQ(Blocks(1), c.blocks);
        EXPECT_TRUE(Blocks(0));
        EXPECT_TRUE(Blocks(2));
        EXPECT_FLOAT_EQ(Weight(0), 0.0f);
        EXPECT_FLOAT_EQ(Weight(2), 0.0f);
        TearDown();
    }
}

TEST_F(SandWallTest, TheSegmentStopsBlockingInTheUpdateItsWeightReachesTheThreshold) {
    // With 30 a shot, two shots stop at 60 and the third crosses 80 in the middle of its tween
    // instead of ending exactly on it.
    wall->_damageMultiplier = 30.0f;
    for (int i = 0; i < 2; ++i) {
        Shoot(0, 0.1f);
        Frames(12);
    }
    Shoot(0, 1.0f);  // 60 to 90: passes 80 on the way
    bool hiddenBeforeTheEnd = false;
    for (int frame = 0; frame < 70; ++frame) {
        Frames(1);
        // Compared in both directions on each frame: the segment may stop blocking neither before
        // its weight reaches 80 nor an update later.
        EXPECT_EQ(Blocks(0), Weight(0) < 80.0f) << "frame " << frame << " weight " << Weight(0);
        // The tween takes about 60 frames, so a segment gone before frame 59 was switched off by
        // the passing weight and not by the tween's end.
        if (!Blocks(0) && frame < 59) hiddenBeforeTheEnd = true;
    }
    EXPECT_TRUE(hiddenBeforeTheEnd);
    EXPECT_FLOAT_EQ(Weight(0), 90.0f);
}

TEST_F(SandWallTest, OverlappingShotsEachStartFromTheWeightAtTheirOwnStart) {
    Shoot(2, 1.0f);
    Frames(30);
    // The first shot is halfway through its time here, somewhere between 0 and 20.
    const float atSecondShot = Weight(2);
    ASSERT_GT(atSecondShot, 0.0f);
    ASSERT_LT(atSecondShot, 20.0f);
    Shoot(2, 1.0f);
    Frames(90);
    // The second shot aims at its own starting weight plus 20, and it ends last, so its value
    // stays. Had it started at 10, the result would be 30, not the 40 of two full shots.
    EXPECT_FLOAT_EQ(Weight(2), atSecondShot + 20.0f);
}

TEST_F(SandWallTest, EachShotLogsTheSegmentAndItsBlur) {
    Engine::LogCapture log;
    // No frame is run in this test, so both lines of a shot must be written during the call
    // itself, before the next shot begins.
    Shoot(2);
    Shoot(0);
    std::vector<std::string> lines;
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.level, Engine::LogLevel::Debug);
        lines.push_back(line.text);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"Shot to 2 sand wall", "Start blur wall 2",
                                               "Shot to 0 sand wall", "Start blur wall 0"}));
}

TEST_F(SandWallTest, RaysSeeTheSegmentsAndTheRunnerMeetsOnlyThoseStillStanding) {
    // The water's rays: only the sprayable layer, through the middle segment.
    const auto hit = Engine::Physics::Linecast({0.0f, 1.0f, -5.0f}, {0.0f, 1.0f, 5.0f},
                                               1u << Zorbit::GameLayers::Shootable, true);
    ASSERT_TRUE(hit.has_value());
    // The ray runs along x = 0, inside the middle segment's span from -1 to 1, hence index 1.
    EXPECT_EQ(hit->collider->GetGameObject().GetComponent<Zorbit::WaterShootable>(), shootables[1]);

    std::vector<Zorbit::SandWallTrigger*> met;
    auto subscription = Runner().SandWall().OnTriggered().Subscribe(
        [&](Zorbit::SandWallTrigger* trigger) { met.push_back(trigger); });
    // Four shots bring segment 2 to 80. Each tween of 0.05 s takes about 3 frames and is given 5.
    for (int i = 0; i < 4; ++i) {
        Shoot(2, 0.05f);
        Frames(5);
    }
    ASSERT_FALSE(Blocks(2));
    for (float x : {2.0f, 0.0f}) {  // through the washed segment, then the standing one
        // The body first spends a frame in front of the wall at z = -3, so it leaves one segment
        // before it enters the next.
        Body().SetPosition({x, 0.5f, -3.0f});
        Frames(1);
        Body().SetPosition({x, 0.5f, 0.0f});
        Frames(1);
    }
    EXPECT_EQ(met, (std::vector<Zorbit::SandWallTrigger*>{wall->Triggers()[1]}));
    // The handler refers to a local vector, while the trigger lives on until TearDown.
    subscription->Dispose();
}

// What a wash shows: every lump of the sand moves with exactly one blend shape, shape i takes
// the lumps of segment i (a tower has one shape for all of it), and at weight 100 a shape has
// brought its part of the sand, which stood full height, down to a low pile.
TEST(SandMeshTest, EachBlendShapeWashesItsOwnPartDownToALowPile) {
    struct Case {
        std::string name;
        Engine::Mesh mesh;
        int shapes;
        float width;  // of the row of segments, centred on x = 0 (a tower: one part at x = 0)
        float height;
    };
    const std::vector<Case> cases{
        {"wall", Zorbit::TrackMeshes::SandWallMesh(3, 6.0f, 2.4f, 1.0f), 3, 6.0f, 2.4f},
        {"single segment", Zorbit::TrackMeshes::SandWallMesh(1, 4.0f, 2.0f, 1.0f), 1, 4.0f, 2.0f},
        {"tower", Zorbit::TrackMeshes::SandTowerMesh(1.5f, 3.4f), 1, 0.0f, 3.4f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Engine::Mesh& mesh = c.mesh;
        ASSERT_EQ(static_cast<int>(mesh.blendShapes.size()), c.shapes);
        // The shape that moves each vertex, or -1 while none has been found; this is how a vertex
        // shared by two shapes or missed by all is noticed.
        std::vector<int> owner(mesh.positions.size(), -1);
        for (int s = 0; s < c.shapes; ++s) {
            const auto& deltas = mesh.blendShapes[static_cast<std::size_t>(s)].positionDeltas;
            ASSERT_EQ(deltas.size(), mesh.positions.size());
            float sumX = 0.0f;
            float standing = 0.0f;
            float washed = 0.0f;
            int moved = 0;
            for (std::size_t v = 0; v < deltas.size(); ++v) {
                // Shorter deltas count as not moving, so rounding noise does not make a shape the
                // owner of a vertex.
                if (glm::length(deltas[v]) < 1e-4f) continue;
                EXPECT_EQ(owner[v], -1) << "vertex " << v << " moves with two shapes";
                owner[v] = s;
                ++moved;
                sumX += mesh.positions[v].x;
                standing = std::max(standing, mesh.positions[v].y);
                washed = std::max(washed, mesh.positions[v].y + deltas[v].y);
            }
            SCOPED_TRACE(s);
            ASSERT_GT(moved, 0);
            // For the wall a part is 2 wide, so the centres expected below are -3 + 2 * 0.5 = -2,
            // then 0 and 2. The tower's width of 0 puts its centre at 0.
            const float part = c.width / static_cast<float>(c.shapes);
            EXPECT_NEAR(sumX / static_cast<float>(moved),
                        -c.width * 0.5f + part * (static_cast<float>(s) + 0.5f), 0.1f);
            // For the wall of height 2.4 the highest moved vertex must stand at 2.28 or more and
            // end at 0.36 or less.
            EXPECT_GE(standing, 0.95f * c.height);
            EXPECT_LE(washed, 0.15f * c.height);
        }
        EXPECT_EQ(std::count(owner.begin(), owner.end(), -1), 0) << "sand that never washes";
    }
}

}  // namespace
