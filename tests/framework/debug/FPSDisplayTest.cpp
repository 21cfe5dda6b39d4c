// The frame-time label: smoothed over real frame time, sized from the screen height.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/host/HeadlessLoop.h"
#include "framework/debug/FPSDisplay.h"
#include "tests/engine/core/Journal.h"

namespace {

// Engine globals such as the time scale are reset before and after each test, since one test
// changes them and the label depends on frame time.
class FPSDisplayTest : public testing::Test {
protected:
    void SetUp() override {
        EngineTest::ResetEngineGlobals();
        display = &scene.CreateGameObject("FPS").AddComponent<DEZ::FPSDisplay>();
    }
    void TearDown() override { EngineTest::ResetEngineGlobals(); }

    Engine::Scene scene;
    DEZ::FPSDisplay* display = nullptr;
};

TEST_F(FPSDisplayTest, MovesATenthOfTheWayToEachFramesRealDuration) {
    Engine::Time::SetTimeScale(0.25f);  // slow motion does not slow the measure
    const float step = 1.0f / 60.0f;
    int frames = 0;
    for (int total : {1, 2, 10}) {
        // The totals are cumulative, so only the missing frames are run: 1, then 1 more, then 8
        // more.
        Engine::HeadlessLoop::RunFrames(scene, total - frames);
        frames = total;
        // Starting from 0, each frame closes a tenth of the remaining gap, which leaves 0.9^n of
        // it after n frames. After two frames that is 19 percent of 16.67 ms, about 3.17 ms.
        EXPECT_NEAR(display->DeltaTime(), step * (1.0f - std::pow(0.9f, total)), 1e-6f) << total;
    }
    Engine::HeadlessLoop::RunFrames(scene, 200);
    EXPECT_NEAR(display->DeltaTime(), step, 1e-5f);
    const DEZ::FPSDisplay::Label label = display->OnGUI({540, 960});
    EXPECT_EQ(label.Text, "16.7 ms (60 fps)");
}

TEST_F(FPSDisplayTest, TheLabelSpansTheTopStripOfTheScreen) {
    struct Row {
        glm::ivec2 screen;
        int height;
    };
    display->_color = {0.2f, 0.4f, 0.6f, 1.0f};
    // The height is two percent of the screen height, cut to a whole number: 1280 gives 25 and 49
    // gives 0. The 1080 x 1000 row shows that the width has no part in it.
    for (const Row& row :
         {Row{{540, 960}, 19}, Row{{720, 1280}, 25}, Row{{1080, 1000}, 20}, Row{{300, 49}, 0}}) {
        const DEZ::FPSDisplay::Label label = display->OnGUI(row.screen);
        EXPECT_EQ(label.Position, glm::ivec2(0, 0));
        EXPECT_EQ(label.Size, glm::ivec2(row.screen.x, row.height)) << row.screen.y;
        EXPECT_EQ(label.FontSize, row.height);
        EXPECT_EQ(label.TextColor, glm::vec4(1.0f));
        EXPECT_EQ(label.Tint, display->_color);
    }
}

// The smoothed time is still 0 here, so the rate cannot simply be its reciprocal.
TEST_F(FPSDisplayTest, BeforeAnyFrameTheRateReadsZeroNotInfinite) {
    EXPECT_EQ(display->OnGUI({540, 960}).Text, "0.0 ms (0 fps)");
}

}  // namespace
