/*
 * Drives InputSystem through the frame events and checks the pointer it publishes. A source,
 * either a touch adapter or a scripted pointer, holds what is to happen; the system takes one
 * frame from it when the Input phase runs and keeps that state until the next one. Frame events
 * and time are global, so the fixture clears them around each test, and each test creates its
 * system afterwards, since the system subscribes on construction. Changing the source is tested
 * with a press held, after its release, and undone before a frame has run.
 */
#include <gtest/gtest.h>

#include "engine/core/FrameEvents.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedPointer.h"
#include "engine/input/TouchAdapter.h"
#include "tests/engine/input/PointerPhasePrinter.h"

using namespace Engine;

namespace {

using P = PointerPhase;

class InputSystemTest : public testing::Test {
protected:
    void SetUp() override {
        FrameEvents::Clear();
        Time::Reset();
    }
    void TearDown() override {
        FrameEvents::Clear();
        Time::Reset();
    }
    // Time moves before the phase runs, so a press taken in this frame is stamped with the new
    // time. The pressTime check relies on that order.
    void Frame() {
        Time::Advance(1.0 / 60.0);
        FrameEvents::Run(FramePhase::Input);
    }
};

TEST_F(InputSystemTest, TakesTheStateOnceInTheInputPhase) {
    InputSystem input;
    input.SetScreenSize({720, 1280});
    TouchAdapter touch;
    input.SetSource(&touch);
    // Finger coordinates are fractions of the screen with y pointing down. On 720 x 1280, (0.5, 0)
    // is the middle of the top edge and becomes (360, 1280) with y up.
    touch.Feed({TouchFingerEvent::Type::Down, 5, 0.5f, 0.0f});
    EXPECT_EQ(input.Pointer().phase, P::None);  // nothing changes between frames
    Frame();
    EXPECT_EQ(input.Pointer().phase, P::Began);
    EXPECT_EQ(input.Pointer().position, glm::vec2(360.0f, 1280.0f));  // uses the screen size
    EXPECT_FLOAT_EQ(input.Pointer().pressTime, Time::UnscaledTime());
    EXPECT_EQ(input.TouchCount(), 1);
    FrameEvents::Run(FramePhase::Update);  // other phases leave the pointer alone
    EXPECT_EQ(input.Pointer().phase, P::Began);
}

TEST_F(InputSystemTest, SwitchingSourceMidPressCancelsIt) {
    InputSystem input;
    ScriptedPointer first;
    ScriptedPointer second;
    first.Press({10.0f, 10.0f});
    second.Tap({50.0f, 50.0f});
    input.SetSource(&first);
    Frame();
    EXPECT_EQ(input.Pointer().phase, P::Began);
    input.SetSource(&second);
    // This frame only closes the old press, at its old position. The tap of the second source is
    // not used up meanwhile: its Began comes one frame later, so the two presses never run
    // together.
    Frame();
    EXPECT_EQ(input.Pointer().phase, P::Canceled);
    EXPECT_EQ(input.Pointer().position, glm::vec2(10.0f, 10.0f));
    Frame();
    EXPECT_EQ(input.Pointer().phase, P::Began);
    EXPECT_EQ(input.Pointer().position, glm::vec2(50.0f, 50.0f));
    Frame();
    EXPECT_EQ(input.Pointer().phase, P::Ended);
    input.SetSource(nullptr);  // released pointer: no cancel owed
    Frame();
    EXPECT_EQ(input.Pointer().phase, P::None);
}

TEST_F(InputSystemTest, SwitchingAwayAndBackBetweenFramesKeepsThePress) {
    InputSystem input;
    ScriptedPointer first;
    ScriptedPointer other;
    // The drag takes two frames, which makes four in all: Began, Moved, Moved, Ended. The sequence
    // would come out differently if the switch cancelled the press, restarted the script or
    // skipped a step.
    first.Press({10.0f, 10.0f}).DragTo({20.0f, 10.0f}, 2).Release();
    input.SetSource(&first);
    Frame();
    EXPECT_EQ(input.Pointer().phase, P::Began);
    input.SetSource(&other);
    input.SetSource(&first);  // no frame in between: the game never saw the other source
    Frame();
    EXPECT_EQ(input.Pointer().phase, P::Moved);
    Frame();
    EXPECT_EQ(input.Pointer().phase, P::Moved);
    Frame();
    EXPECT_EQ(input.Pointer().phase, P::Ended);
}

TEST_F(InputSystemTest, DestroyedSystemLeavesTheInputPhase) {
    {
        // The inner scope destroys the system while the test can still count the subscribers and
        // run another frame.
        InputSystem input;
        EXPECT_EQ(FrameEvents::Count(FramePhase::Input), 1);
    }
    EXPECT_EQ(FrameEvents::Count(FramePhase::Input), 0);
    Frame();  // would touch a dead system if it had stayed subscribed
}

}  // namespace
