// InputBridge: host events in, the frame's pointer out, through the real adapters and
// InputSystem. The window is 540 x 960 units on a 2x drawable, so a missing scale or
// a y flip against the wrong height shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/host/InputBridge.h"
#include "engine/input/InputSystem.h"
#include "tests/engine/core/Journal.h"
#include "tests/engine/input/PointerPhasePrinter.h"

using namespace Engine;

namespace {

using P = PointerPhase;
using E = HostEventType;

const glm::ivec2 kWindow{540, 960};
const glm::ivec2 kDrawable{1080, 1920};

HostEvent Mouse(E type, float x, float y, bool fromTouch = false, int button = 1) {
    HostEvent e;
    e.type = type;
    e.x = x;
    e.y = y;
    e.button = button;
    e.fromTouch = fromTouch;
    return e;
}

HostEvent Finger(E type, std::int64_t id, float x, float y) {
    HostEvent e;
    e.type = type;
    e.fingerId = id;
    e.x = x;
    e.y = y;
    return e;
}

class InputBridgeTest : public testing::Test {
protected:
    void SetUp() override { bridge.SetScreen(kWindow, kDrawable); }
    void Feed(const std::vector<HostEvent>& events) {
        for (const HostEvent& e : events) bridge.Feed(e);
    }
    const PointerState& Take() {
        input.TakeFrame();
        return input.Pointer();
    }

    InputSystem input;
    InputBridge bridge{input};
};

TEST_F(InputBridgeTest, ConvertsEachDeviceToPixelsWithYUp) {
    struct Row {
        std::string name;
        std::vector<HostEvent> events;
        P phase;
        glm::vec2 position;
        std::int64_t fingerId;
        int touchCount;
        bool touchIsSource;
    };
    const Row rows[] = {
        {"mouse press: scaled to pixels, y flipped on the drawable height",
         {Mouse(E::MouseDown, 100, 200)},
         P::Began,
         {200, 1920 - 400},
         0,
         1,
         false},
        {"mouse press at the bottom-right corner",
         {Mouse(E::MouseDown, 540, 960)},
         P::Began,
         {1080, 0},
         0,
         1,
         false},
        {"right button is not the finger",
         {Mouse(E::MouseDown, 10, 10, false, 3)},
         P::None,
         {0, 0},
         0,
         0,
         false},
        {"mouse made up from a finger is ignored",
         {Mouse(E::MouseMotion, 50, 50, true), Mouse(E::MouseDown, 50, 50, true)},
         P::None,
         {0, 0},
         0,
         0,
         false},
        {"finger: normalised to drawable pixels, y flipped",
         {Finger(E::FingerDown, 7, 0.25f, 0.75f)},
         P::Began,
         {270, 480},
         7,
         1,
         true},
        {"finger and its synthesised mouse: one press, of the finger",
         {Finger(E::FingerDown, 7, 0.5f, 0.5f), Mouse(E::MouseDown, 270, 480, true)},
         P::Began,
         {540, 960},
         7,
         1,
         true},
        {"second finger: counted, not followed",
         {Finger(E::FingerDown, 1, 0.0f, 0.0f), Finger(E::FingerDown, 2, 1.0f, 1.0f),
          Finger(E::FingerMotion, 2, 0.9f, 0.9f)},
         P::Began,
         {0, 1920},
         1,
         2,
         true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EngineTest::ResetEngineGlobals();
        InputSystem system;
        InputBridge b(system);
        b.SetScreen(kWindow, kDrawable);
        for (const HostEvent& e : r.events) b.Feed(e);
        system.TakeFrame();
        EXPECT_EQ(system.Pointer().phase, r.phase);
        if (r.phase != P::None) {
            EXPECT_FLOAT_EQ(system.Pointer().position.x, r.position.x);
            EXPECT_FLOAT_EQ(system.Pointer().position.y, r.position.y);
            EXPECT_EQ(system.Pointer().fingerId, r.fingerId);
        }
        EXPECT_EQ(system.TouchCount(), r.touchCount);
        EXPECT_EQ(b.TouchIsSource(), r.touchIsSource);
    }
}

TEST_F(InputBridgeTest, ResizeSetsTheScreenSizeTheYFlipUses) {
    EXPECT_EQ(input.ScreenSize(), kDrawable);
    HostEvent resized;
    resized.type = E::Resized;
    resized.width = 800;
    resized.height = 600;
    resized.drawableWidth = 800;
    resized.drawableHeight = 600;
    bridge.Feed(resized);
    EXPECT_EQ(input.ScreenSize(), glm::ivec2(800, 600));
    Feed({Mouse(E::MouseDown, 100, 100)});
    EXPECT_EQ(Take().position, glm::vec2(100, 500));  // 1x now, flipped on 600

    // A minimised window (size 0) keeps the last scale instead of dividing by zero.
    resized.width = resized.height = resized.drawableWidth = resized.drawableHeight = 0;
    bridge.Feed(resized);
    bridge.SetScreen({800, 600}, {800, 600});
    Feed({Mouse(E::MouseMotion, 200, 100)});
    EXPECT_EQ(Take().position, glm::vec2(200, 500));
}

TEST_F(InputBridgeTest, ThreeFingerPressIsSeenOncePerTimeTheCountReachesThree) {
    Feed({Finger(E::FingerDown, 1, 0.1f, 0.1f), Finger(E::FingerDown, 2, 0.2f, 0.2f)});
    EXPECT_FALSE(bridge.TakeThreeFingerPress());
    Feed({Finger(E::FingerDown, 3, 0.3f, 0.3f)});
    EXPECT_EQ(bridge.FingersDown(), 3);
    EXPECT_TRUE(bridge.TakeThreeFingerPress());
    EXPECT_FALSE(bridge.TakeThreeFingerPress());
    // A fourth finger, or moving, is not a new gesture; lifting one and putting it back is.
    Feed({Finger(E::FingerDown, 4, 0.4f, 0.4f), Finger(E::FingerMotion, 1, 0.5f, 0.5f)});
    EXPECT_FALSE(bridge.TakeThreeFingerPress());
    Feed({Finger(E::FingerUp, 4, 0.4f, 0.4f), Finger(E::FingerUp, 3, 0.3f, 0.3f)});
    EXPECT_EQ(bridge.FingersDown(), 2);
    Feed({Finger(E::FingerDown, 5, 0.6f, 0.6f)});
    EXPECT_TRUE(bridge.TakeThreeFingerPress());
    // A tap of three fingers between two frames still counts.
    bridge.Cancel();
    EXPECT_EQ(bridge.FingersDown(), 0);
    Feed({Finger(E::FingerDown, 1, 0, 0), Finger(E::FingerDown, 2, 0, 0),
          Finger(E::FingerDown, 3, 0, 0), Finger(E::FingerUp, 1, 0, 0),
          Finger(E::FingerUp, 2, 0, 0), Finger(E::FingerUp, 3, 0, 0)});
    EXPECT_TRUE(bridge.TakeThreeFingerPress());
    EXPECT_EQ(bridge.FingersDown(), 0);
}

TEST_F(InputBridgeTest, SwitchingDevicesEndsAHeldPressOnceAndLeavesNothingStale) {
    Feed({Finger(E::FingerDown, 1, 0.5f, 0.5f)});
    EXPECT_EQ(Take().phase, P::Began);
    // The mouse moves while the finger is down: the touch press is canceled once.
    Feed({Mouse(E::MouseMotion, 10, 10)});
    EXPECT_FALSE(bridge.TouchIsSource());
    EXPECT_EQ(Take().phase, P::Canceled);
    EXPECT_EQ(Take().phase, P::None);
    // The finger lifts while the mouse is the source; the next touch starts cleanly.
    Feed({Finger(E::FingerUp, 1, 0.5f, 0.5f)});
    EXPECT_EQ(Take().phase, P::None);
    Feed({Finger(E::FingerDown, 2, 0.0f, 1.0f)});
    EXPECT_TRUE(bridge.TouchIsSource());
    const PointerState& began = Take();
    EXPECT_EQ(began.phase, P::Began);
    EXPECT_EQ(began.fingerId, 2);
    EXPECT_EQ(began.position, glm::vec2(0, 0));
    Feed({Finger(E::FingerUp, 2, 0.0f, 1.0f)});
    EXPECT_EQ(Take().phase, P::Ended);

    // Back on the mouse: a press held while a finger lands is canceled, and its
    // release (after the finger) does not surface as an Ended of its own.
    Feed({Mouse(E::MouseDown, 10, 10)});
    EXPECT_EQ(Take().phase, P::Began);
    Feed({Finger(E::FingerDown, 3, 0.5f, 0.5f)});
    EXPECT_EQ(Take().phase, P::Canceled);
    EXPECT_EQ(Take().phase, P::Began);
    // The mouse release takes the pointer back before the finger's lift was taken, so
    // the touch press ends as Canceled; the mouse's own release then shows nothing.
    Feed({Finger(E::FingerUp, 3, 0.5f, 0.5f), Mouse(E::MouseUp, 10, 10)});
    EXPECT_EQ(Take().phase, P::Canceled);
    EXPECT_EQ(Take().phase, P::None);
    Feed({Mouse(E::MouseDown, 20, 20)});
    EXPECT_EQ(Take().phase, P::Began);
}

TEST_F(InputBridgeTest, CancelEndsTheHeldPressAndDetachesOnDestruction) {
    Feed({Mouse(E::MouseDown, 10, 10)});
    EXPECT_EQ(Take().phase, P::Began);
    bridge.Cancel();
    EXPECT_EQ(Take().phase, P::Canceled);
    EXPECT_EQ(Take().phase, P::None);
    {
        InputBridge other(input);
        EXPECT_NE(input.Source(), nullptr);
    }
    EXPECT_EQ(input.Source(), nullptr);
}

}  // namespace
