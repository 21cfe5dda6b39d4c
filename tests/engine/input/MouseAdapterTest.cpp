/*
 * Feeds raw mouse events to a MouseAdapter and checks the pointer frames it makes of them. Events
 * gather between calls, and each TakeFrame turns them into one frame with a single phase, so the
 * tests depend on exactly where the frames are taken. The left button acts as a finger, and
 * positions are flipped from y down to y up using the screen height passed to the call. Repeated,
 * stray and late button events must leave the sequence of phases unchanged.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/MouseAdapter.h"
#include "tests/engine/input/PointerPhasePrinter.h"

using namespace Engine;

namespace {

using P = PointerPhase;

const glm::vec2 kScreen{800.0f, 600.0f};

TEST(MouseAdapter, LeftButtonIsTheFingerWithYFlipped) {
    MouseAdapter mouse;
    std::vector<P> phases;
    // Records the phase of each frame taken, including those whose result is dropped, so that the
    // list at the end covers the whole sequence without a gap.
    auto take = [&] {
        const PointerFrame f = mouse.TakeFrame(kScreen, 0.0f);
        phases.push_back(f.pointer.phase);
        return f;
    };

    mouse.Feed(MouseMotionEvent{10.0f, 100.0f});  // hover
    PointerFrame f = take();
    // Flipped on the screen height: 600 - 100 = 500. Hovering moves the pointer but counts as no
    // touch.
    EXPECT_EQ(f.pointer.position, glm::vec2(10.0f, 500.0f));
    EXPECT_EQ(f.touchCount, 0);

    mouse.Feed(MouseButtonEvent{MouseButton::Right, true, 50.0f, 50.0f});  // not the finger
    take();
    mouse.Feed(MouseButtonEvent{MouseButton::Left, true, 20.0f, 100.0f});
    f = take();
    EXPECT_EQ(f.pointer.position, glm::vec2(20.0f, 500.0f));
    EXPECT_EQ(f.pointer.fingerId, 0);
    EXPECT_EQ(f.touchCount, 1);
    take();
    mouse.Feed(MouseMotionEvent{30.0f, 90.0f});
    f = take();
    // The mouse went up from y 100 to 90, which after the flip is 500 to 510, so the delta is
    // positive on both axes.
    EXPECT_EQ(f.pointer.delta, glm::vec2(10.0f, 10.0f));
    // Releasing the right button must not end the press held by the left one; the frame stays
    // Stationary.
    mouse.Feed(MouseButtonEvent{MouseButton::Right, false, 30.0f, 90.0f});
    take();
    mouse.Feed(MouseButtonEvent{MouseButton::Left, false, 30.0f, 90.0f});
    take();
    take();

    EXPECT_EQ(phases, (std::vector<P>{P::None, P::None, P::Began, P::Stationary, P::Moved,
                                      P::Stationary, P::Ended, P::None}));
}

TEST(MouseAdapter, ClickWithinOneFrameAndRepeatedButtonEvents) {
    MouseAdapter mouse;
    mouse.Feed(MouseButtonEvent{MouseButton::Left, true, 5.0f, 5.0f});
    mouse.Feed(MouseButtonEvent{MouseButton::Left, true, 5.0f, 5.0f});  // repeat: ignored
    mouse.Feed(MouseButtonEvent{MouseButton::Left, false, 5.0f, 5.0f});
    mouse.Feed(MouseButtonEvent{MouseButton::Left, false, 5.0f, 5.0f});  // stray release
    // Press and release fall into one frame, but a frame carries one phase, so Ended waits for the
    // next. The touch count is that at the end of the frame, 0, and only the peak of 1 shows that
    // the button was down.
    const PointerFrame first = mouse.TakeFrame(kScreen, 0.0f);
    EXPECT_EQ(first.pointer.phase, P::Began);
    EXPECT_EQ(first.touchCount, 0);
    EXPECT_EQ(first.peakTouchCount, 1);
    EXPECT_EQ(mouse.TakeFrame(kScreen, 0.0f).pointer.phase, P::Ended);
    EXPECT_EQ(mouse.TakeFrame(kScreen, 0.0f).pointer.phase, P::None);
}

TEST(MouseAdapter, CancelEndsAPressInProgress) {
    MouseAdapter mouse;
    mouse.Feed(MouseButtonEvent{MouseButton::Left, true, 5.0f, 5.0f});
    // Takes the Began frame first, so the cancel meets a press that has already been reported.
    mouse.TakeFrame(kScreen, 0.0f);
    mouse.Cancel();
    EXPECT_EQ(mouse.TakeFrame(kScreen, 0.0f).pointer.phase, P::Canceled);
    // The cancel has closed the press, so the release that follows has nothing to end and must not
    // appear as Ended.
    mouse.Feed(MouseButtonEvent{MouseButton::Left, false, 5.0f, 5.0f});  // late release
    EXPECT_EQ(mouse.TakeFrame(kScreen, 0.0f).pointer.phase, P::None);
}

}  // namespace
