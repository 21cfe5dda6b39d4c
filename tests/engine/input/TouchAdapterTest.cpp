/*
 * Feeds raw touch events with normalised coordinates into a TouchAdapter and checks the single
 * pointer it derives, along with the finger counts. Events go in through Finger, and Take closes
 * the frame, so events fed between two Take calls belong to the same frame. The fixture is rebuilt
 * for each test, which starts every one with no fingers down.
 */
#include <gtest/gtest.h>

#include "engine/input/TouchAdapter.h"
#include "tests/engine/input/PointerPhasePrinter.h"

using namespace Engine;

namespace {

using P = PointerPhase;
using T = TouchFingerEvent::Type;

const glm::vec2 kScreen{720.0f, 1280.0f};

class TouchAdapterTest : public testing::Test {
protected:
    void Finger(T type, std::int64_t id, float x, float y) { touch.Feed({type, id, x, y}); }
    PointerFrame Take() { return touch.TakeFrame(kScreen, 0.0f); }

    TouchAdapter touch;
};

TEST_F(TouchAdapterTest, ConvertsNormalisedYDownToPixelsYUp) {
    struct Row {
        float x, y;
        glm::vec2 pixels;
    };
    // y is flipped as well as scaled: for the last row x is 0.25 * 720 = 180 and y is (1 - 0.75) *
    // 1280 = 320.
    const Row rows[] = {
        {0.0f, 0.0f, {0.0f, 1280.0f}},  // top-left
        {1.0f, 1.0f, {720.0f, 0.0f}},   // bottom-right
        {0.25f, 0.75f, {180.0f, 320.0f}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.x << "," << r.y);
        Finger(T::Down, 1, r.x, r.y);
        const PointerFrame f = Take();
        EXPECT_EQ(f.pointer.phase, P::Began);
        EXPECT_FLOAT_EQ(f.pointer.position.x, r.pixels.x);
        EXPECT_FLOAT_EQ(f.pointer.position.y, r.pixels.y);
        // The lift and its Ended frame close the contact, so the next row can press again with the
        // same id and get Began.
        Finger(T::Up, 1, r.x, r.y);
        EXPECT_EQ(Take().pointer.phase, P::Ended);
    }
}

TEST_F(TouchAdapterTest, FollowsOnlyTheFirstFingerDown) {
    Finger(T::Down, 11, 0.5f, 0.5f);
    Finger(T::Down, 22, 0.1f, 0.1f);
    PointerFrame f = Take();
    EXPECT_EQ(f.pointer.phase, P::Began);
    EXPECT_EQ(f.pointer.fingerId, 11);
    // The count includes the second finger even though the pointer ignores it.
    EXPECT_EQ(f.touchCount, 2);

    Finger(T::Motion, 22, 0.9f, 0.9f);  // the second finger moves: the pointer does not
    f = Take();
    EXPECT_EQ(f.pointer.phase, P::Stationary);
    EXPECT_EQ(f.pointer.position, glm::vec2(360.0f, 640.0f));

    Finger(T::Up, 22, 0.9f, 0.9f);  // nor does its lift end the press
    f = Take();
    EXPECT_EQ(f.pointer.phase, P::Stationary);
    EXPECT_EQ(f.touchCount, 1);

    Finger(T::Motion, 11, 0.5f, 0.25f);
    f = Take();
    EXPECT_EQ(f.pointer.phase, P::Moved);
    // The finger moved up the screen by a quarter of its height, 0.25 * 1280 = 320, which is
    // positive because pixel y points up.
    EXPECT_FLOAT_EQ(f.pointer.delta.y, 320.0f);
}

TEST_F(TouchAdapterTest, AfterTheFollowedFingerLiftsOnlyANewFingerIsFollowed) {
    Finger(T::Down, 1, 0.5f, 0.5f);
    Finger(T::Down, 2, 0.2f, 0.2f);
    Take();
    Finger(T::Up, 1, 0.5f, 0.5f);
    EXPECT_EQ(Take().pointer.phase, P::Ended);
    Finger(T::Motion, 2, 0.3f, 0.3f);  // still resting: not the pointer
    EXPECT_EQ(Take().pointer.phase, P::None);
    Finger(T::Down, 3, 0.6f, 0.6f);
    const PointerFrame f = Take();
    EXPECT_EQ(f.pointer.phase, P::Began);
    EXPECT_EQ(f.pointer.fingerId, 3);
    // The two are finger 2, still resting on the screen, and the newly followed finger 3.
    EXPECT_EQ(f.touchCount, 2);
}

// All six events arrive before the first frame, so the current count is already back to 0 and just
// the peak reveals three fingers. The press still takes two frames, Began then Ended, and the peak
// starts again from the current count once a frame is taken.
TEST_F(TouchAdapterTest, QuickThreeFingerTapShowsInPeakCount) {
    for (std::int64_t id = 1; id <= 3; ++id) Finger(T::Down, id, 0.5f, 0.5f);
    for (std::int64_t id = 1; id <= 3; ++id) Finger(T::Up, id, 0.5f, 0.5f);
    PointerFrame f = Take();
    EXPECT_EQ(f.touchCount, 0);
    EXPECT_EQ(f.peakTouchCount, 3);
    EXPECT_EQ(f.pointer.phase, P::Began);
    f = Take();
    EXPECT_EQ(f.peakTouchCount, 0);
    EXPECT_EQ(f.pointer.phase, P::Ended);
}

TEST_F(TouchAdapterTest, CancelEndsThePressAndForgetsFingers) {
    Finger(T::Down, 1, 0.5f, 0.5f);
    Finger(T::Down, 2, 0.5f, 0.5f);
    Take();
    touch.Cancel();
    const PointerFrame f = Take();
    EXPECT_EQ(f.pointer.phase, P::Canceled);
    EXPECT_EQ(f.touchCount, 0);
    // Finger 2 never sent an Up. Had Cancel left it or the old press in place, this Down would not
    // begin a new one.
    Finger(T::Down, 2, 0.5f, 0.5f);  // a finger id seen before is a fresh contact
    EXPECT_EQ(Take().pointer.phase, P::Began);
}

}  // namespace
