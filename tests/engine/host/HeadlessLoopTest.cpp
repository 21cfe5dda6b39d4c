/*
 * Steps a scene without a window and checks that simulated time moves in fixed steps of 1/60
 * second, whatever the real clock does. The three ways to run, by frame count, by condition and by
 * seconds, return the number of frames they ran, which is compared with the global Time counters
 * or a table.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/host/HeadlessLoop.h"
#include "tests/engine/core/Journal.h"

using namespace Engine;

namespace {

struct DeltaProbe : Component {
    std::vector<float> deltas;

protected:
    void Update() override { deltas.push_back(Time::DeltaTime()); }
};

class HeadlessLoopRun : public ::testing::Test {
protected:
    // The frame count and clock are global, so without the reset they would carry over from
    // earlier tests.
    void SetUp() override { EngineTest::ResetEngineGlobals(); }
    Scene scene;
};

TEST_F(HeadlessLoopRun, EveryStepIsExactlyOneSixtiethOfASecond) {
    auto& probe = scene.CreateGameObject("probe").AddComponent<DeltaProbe>();
    const int frames = 600;
    EXPECT_EQ(HeadlessLoop::RunFrames(scene, frames), frames);
    EXPECT_EQ(Time::FrameCount(), frames);
    EXPECT_NEAR(Time::RealtimeSinceStartup(), frames / 60.0, 1e-9);
    EXPECT_NEAR(Time::GetTime(), 10.0f, 1e-3f);
    ASSERT_EQ(probe.deltas.size(), static_cast<std::size_t>(frames));
    for (float dt : probe.deltas) ASSERT_FLOAT_EQ(dt, 1.0f / 60.0f);
    // A negative count runs nothing, and the frame counter stays at 600.
    EXPECT_EQ(HeadlessLoop::RunFrames(scene, -3), 0);
    EXPECT_EQ(Time::FrameCount(), frames);
}

TEST_F(HeadlessLoopRun, RunUntilChecksBeforeEachFrameAndStopsAtTheCap) {
    EXPECT_EQ(HeadlessLoop::RunUntil(
                  scene, [] { return true; }, 10),
              0);
    // The first run added no frame, so the count starts at 0 and the condition first holds after
    // five.
    EXPECT_EQ(HeadlessLoop::RunUntil(
                  scene, [] { return Time::FrameCount() >= 5; }, 100),
              5);
    EXPECT_EQ(HeadlessLoop::RunUntil(
                  scene, [] { return false; }, 7),
              7);
    EXPECT_EQ(Time::FrameCount(), 12);
}

TEST_F(HeadlessLoopRun, RunSecondsCoversTheSpanInWholeSteps) {
    struct Case {
        double seconds;
        int frames;
    };
    // Part steps round up: 0.02 s is 1.2 steps and gives 2. Whole multiples such as 1/60 must not
    // gain a step through floating-point error.
    const Case cases[] = {{1.0, 60}, {0.5, 30}, {1.0 / 60.0, 1}, {0.001, 1},
                          {0.02, 2}, {0.0, 0},  {-1.0, 0},       {10.0, 600}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(HeadlessLoop::RunSeconds(scene, c.seconds), c.frames);
    }
}

}  // namespace
