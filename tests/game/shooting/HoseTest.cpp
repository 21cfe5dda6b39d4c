// The hose: its two size keys carry water bulges from the last point of the path to the first
// in time with the shots, and the size modifier turns the keys' ranges into the tube's profile.
// Frames of 1/64 s against a cooldown of 0.125 s (rate 1): 8 frames per cycle.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/spline/TubeMesh.h"
#include "game/shooting/BaseRope.h"
#include "game/shooting/Hose.h"
#include "game/shooting/HoseSizeModifier.h"
#include "game/shooting/RopeTubeRenderer.h"
#include "tests/game/shooting/ShootingFixture.h"

namespace {

// A power of two has an exact binary value, so eight steps add up to the 0.125 s cooldown with no
// rounding and a cycle ends exactly on a frame.
constexpr double kStep = 1.0 / 64.0;
using Key = Zorbit::HoseSizeModifier::Key;

class HoseTest : public ShootingTest::ShootingFixture {
protected:
    // The hose object stays inactive while its components are added and wired, and is switched on
    // only at the end, so they start with the target, the tube renderer and the shoot line already
    // in place. Adding a field after SetActive(true) would come too late for anything read on
    // waking.
    void SetUp() override {
        ShootingFixture::SetUp();
        Engine::GameObject& object = scene->CreateGameObject("Hose");
        object.SetActive(false);
        rope = &object.AddComponent<Zorbit::BaseRope>();
        rope->_pointCount = 5;
        rope->_target = &gun->GetTransform();
        rope->_tubeGenerator.rings = 11;
        rope->_tubeRenderer = &object.AddComponent<Zorbit::RopeTubeRenderer>();
        hose = &object.AddComponent<Zorbit::Hose>();
        hose->_shootable = line;
        hose->_splineMesh = rope;
        // The pair is read by rate: a bulge is 0.25 of the path long at rate 0 and 0.125 at rate
        // 1. The size curve below goes the same way, from 1.5 at rate 0 to 2 at rate 1, so the two
        // rates used in these tests give clearly different keys.
        hose->_minMaxOffset = {0.25f, 0.125f};
        hose->_hoseSize = Engine::AnimationCurve::Linear(0.0f, 1.5f, 1.0f, 2.0f);
        object.SetActive(true);
        line->SetRate(1.0f);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame(kStep);
    }
    // This hands out a reference to the live key, so a test that compares across frames must copy
    // the key first.
    const Key& KeyAt(int i) const { return hose->SizeModifier().Keys[static_cast<std::size_t>(i)]; }

    Zorbit::BaseRope* rope = nullptr;
    Zorbit::Hose* hose = nullptr;
};

void ExpectKey(const Key& key, float start, float end, float size, const char* what) {
    EXPECT_FLOAT_EQ(key.Start, start) << what;
    EXPECT_FLOAT_EQ(key.End, end) << what;
    EXPECT_FLOAT_EQ(key.Size, size) << what;
}

// A key covers factor to factor + offset, and each end is clamped on its own. For 0.75 and 0.5 the
// end 1.25 becomes 1; for -0.75 and 0.5 both ends, -0.75 and -0.25, become 0, which leaves an
// empty range.
TEST_F(HoseTest, AKeysRangeIsClampedIntoTheSplineRange) {
    struct Case {
        const char* name;
        float factor, offset;
        float start, end;
    };
    const Case cases[] = {
        {"inside", 0.25f, 0.5f, 0.25f, 0.75f},
        {"running past the end", 0.75f, 0.5f, 0.75f, 1.0f},
        {"entering at the start", -0.25f, 0.5f, 0.0f, 0.25f},
        {"wholly before the start", -0.75f, 0.5f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        hose->SetForKey(1, c.factor, c.offset, 3.0f);
        ExpectKey(KeyAt(1), c.start, c.end, 3.0f, c.name);
    }
    hose->_minMaxSpline = {0.25f, 0.5f};
    hose->SetForKey(0, 0.0f, 1.0f, 2.0f);
    ExpectKey(KeyAt(0), 0.25f, 0.5f, 2.0f, "a narrower range");
    // There are just two keys, 0 and 1, so index 2 must throw instead of writing past them.
    EXPECT_THROW(hose->SetForKey(2, 0.0f, 0.1f, 1.0f), std::out_of_range);
}

// Key 1 starts at 1 - t, key 0 at -t, where t is the part of the cycle that has passed. Key 0 thus
// carries on the bulge that key 1 brought to the first point, and in the first cycle there is none
// to carry on. One frame into the second cycle key 0 covers -0.125 to 0, which clamps to nothing.
TEST_F(HoseTest, TheFirstCycleMovesOnlyTheArrivingBulge) {
    line->EnableShooting(true);
    Frames(1);
    ExpectKey(KeyAt(1), 1.0f, 1.0f, 2.0f, "starts at the last point");
    ExpectKey(KeyAt(0), 0.0f, 0.0f, 1.0f, "key 0 untouched");
    Frames(4);  // t = 4/8 of the cycle at the fifth step
    ExpectKey(KeyAt(1), 0.5f, 0.625f, 2.0f, "halfway, offset 0.125 at rate 1");
    ExpectKey(KeyAt(0), 0.0f, 0.0f, 1.0f, "still untouched in the first cycle");
    Frames(4);  // second cycle, t = 0
    ExpectKey(KeyAt(1), 1.0f, 1.0f, 2.0f, "the next bulge starts again at the last point");
    ExpectKey(KeyAt(0), 0.0f, 0.125f, 2.0f, "the last one leaves at the first point");
    Frames(1);
    ExpectKey(KeyAt(0), 0.0f, 0.0f, 2.0f, "-1/8 clamped: gone");
}

TEST_F(HoseTest, AStopLeavesTheKeysAndARestartBeginsAtTheLastPointAgain) {
    line->EnableShooting(true);
    Frames(12);  // into the second cycle
    line->EnableShooting(false);
    // Copies, because the keys are written again after the restart and the last check still needs
    // the old values.
    const Key stopped0 = KeyAt(0), stopped1 = KeyAt(1);
    Frames(5);
    ExpectKey(KeyAt(0), stopped0.Start, stopped0.End, stopped0.Size, "key 0 stays");
    ExpectKey(KeyAt(1), stopped1.Start, stopped1.End, stopped1.Size, "key 1 stays");
    EXPECT_FALSE(hose->IsRunning());

    line->SetRate(0.0f);  // cooldown 0.5 s: 32 frames, offset 0.25, size 1.5
    line->EnableShooting(true);
    Frames(1);
    ExpectKey(KeyAt(1), 1.0f, 1.0f, 1.5f, "back at the last point");
    // With the frame before, this is the 17th step, so t = 16/32 and key 1 covers 0.5 to 0.5 +
    // 0.25.
    Frames(16);
    ExpectKey(KeyAt(1), 0.5f, 0.75f, 1.5f, "halfway");
    ExpectKey(KeyAt(0), stopped0.Start, stopped0.End, stopped0.Size, "the first cycle again");
}

TEST_F(HoseTest, TheTubeTakesTheKeysProfileAtItsRings) {
    hose->SetForKey(0, 0.2f, 0.4f, 3.0f);  // a hump over 0.2 .. 0.6 peaking at 0.4
    hose->SetForKey(1, 2.0f, 0.1f, 5.0f);  // past the end: nothing
    const auto& keys = rope->_tubeGenerator.sizeKeys;
    ASSERT_EQ(keys.size(), 11u) << "one per ring";
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_FLOAT_EQ(keys[i].percent, static_cast<float>(i) / 10.0f);
    }
    EXPECT_FLOAT_EQ(keys[4].size, 3.0f) << "the peak in the middle";
    // The hump is half a sine wave on top of the plain size 1. Ring 3 lies at 0.3, a quarter of
    // the way through 0.2 to 0.6, so its size is 1 + (3 - 1) * sin(45 degrees), about 2.414.
    EXPECT_NEAR(keys[3].size, 1.0f + 2.0f * 0.70710678f, 1e-5f);
    EXPECT_FLOAT_EQ(keys[2].size, 1.0f) << "the hump's ends";
    EXPECT_FLOAT_EQ(keys[10].size, 1.0f);
    Frames(1);
    // Ring r's vertices start at r * (sides + 1); vertices 0 and sides / 2 lie opposite.
    ASSERT_NE(rope->TubeMesh(), nullptr);
    const auto& positions = rope->TubeMesh()->positions;
    const auto diameter = [&](std::size_t ring) {
        const std::size_t first = ring * 9;
        return glm::length(positions.at(first) - positions.at(first + 4));
    };
    // Ring 9 lies outside the hump and has size 1, so the ratio is the peak size itself, whatever
    // radius the tube has.
    EXPECT_NEAR(diameter(4) / diameter(9), 3.0f, 1e-3f) << "the rebuilt tube swells at the bulge";
}

// At 0.5 the wide key gives 2 and the narrow one its full 4; sizes are neither added nor averaged.
// The third key has equal ends, so its 9 must not count, nor may its zero length spoil the result.
// Outside all the keys the size is the plain 1.
TEST(HoseSizeModifier, OverlappingKeysTakeTheLargerSize) {
    Zorbit::HoseSizeModifier modifier;
    modifier.Keys = {{0.0f, 1.0f, 2.0f}, {0.4f, 0.6f, 4.0f}, {0.5f, 0.5f, 9.0f}};
    EXPECT_FLOAT_EQ(modifier.SizeAt(0.5f), 4.0f)
        << "the narrow tall key wins; the empty adds nothing";
    EXPECT_FLOAT_EQ(modifier.SizeAt(0.25f), 1.0f + std::sin(0.25f * 3.14159265f));
    EXPECT_FLOAT_EQ(modifier.SizeAt(1.5f), 1.0f);
    std::vector<Engine::TubeMesh::SizeKey> out;
    modifier.Apply(1, out);
    ASSERT_EQ(out.size(), 2u) << "at least two rings";
    EXPECT_FLOAT_EQ(out[1].percent, 1.0f);
}

}  // namespace
