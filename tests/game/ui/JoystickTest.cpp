/*
 * Plays scripted drags on the joystick and checks the velocity it publishes, where base and knob
 * sit, and how it fades. SetUp shows the stick and subscribes to its velocity, so the latest value
 * lands in seen. Pointer steps are only queued by Press, DragTo and Release; Play runs the frames
 * that deliver them, so checks come after it.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/Joystick.h"
#include "tests/game/ui/MainCanvasFixture.h"

namespace {

class JoystickTest : public GameUITest::MainCanvasFixture {
protected:
    void SetUp() override {
        MainCanvasFixture::SetUp();
        Stick().Show();
        subscription = Stick().Velocity().Subscribe([this](const glm::vec2& v) { seen = v; });
    }
    void TearDown() override {
        // The callback writes into this fixture, so it is cut off before the canvas is torn down.
        subscription->Dispose();
        MainCanvasFixture::TearDown();
    }
    Zorbit::Joystick& Stick() { return *canvas->Joystick; }
    Engine::RectTransform& Part(const char* name) {
        return *scene->Find(name)->GetComponent<Engine::RectTransform>();
    }
    float Alpha() { return Stick().GetGameObject().GetComponent<Engine::CanvasGroup>()->Alpha(); }
    // The knob's centre relative to the base's centre, in screen pixels.
    glm::vec2 KnobOffset() {
        return Part("Stick").ScreenRect().Center() - Part("Field").ScreenRect().Center();
    }

    Engine::Disposable subscription;
    // No valid velocity has this value, so a subscription that never fired cannot pass for a zero
    // or unit one.
    glm::vec2 seen{-9.0f};
    const glm::vec2 start{360.0f, 500.0f};
};

TEST_F(JoystickTest, ShowActivatesItInvisible) {
    EXPECT_TRUE(Stick().GetGameObject().ActiveSelf());
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_EQ(Stick().Velocity().Value(), glm::vec2(0.0f));
}

TEST_F(JoystickTest, AShortDragGivesAFullLengthDirection) {
    struct Case {
        glm::vec2 move;
    };
    // The moves range from under 3 pixels to over 420, and all must give length 1: the drag sets a
    // direction, not a speed.
    for (const Case& c : {Case{{6, 0}}, Case{{0, -3}}, Case{{-2, 2}}, Case{{300, 300}}}) {
        SCOPED_TRACE(c.move.x);
        pointer.Press(start).DragTo(start + c.move, 3);
        Play();
        EXPECT_NEAR(glm::length(seen), 1.0f, 1e-5f);
        // Both vectors have length 1, so a dot product above 0.99 allows about 8 degrees of error.
        EXPECT_GT(glm::dot(seen, glm::normalize(c.move)), 0.99f);
        pointer.Release();
        Play();
    }
}

TEST_F(JoystickTest, TheBaseAppearsWhereTheDragBegins) {
    // The drag starts with its first 4 pixel step, so the base is expected at start.x + 4, not at
    // the press and not at the finger's last place.
    pointer.Press(start).DragTo(start + glm::vec2(4, 0), 1).DragTo(start + glm::vec2(40, 0), 4);
    Play();
    const glm::vec2 base = Part("Field").ScreenRect().Center();
    EXPECT_NEAR(base.x, start.x + 4.0f, 0.5f);
    EXPECT_NEAR(base.y, start.y, 0.5f);
    Seconds(1.0);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f) << "faded in while dragging";
}

TEST_F(JoystickTest, TheKnobIsClampedToTheBase) {
    pointer.Press(start).DragTo(start + glm::vec2(0, 500), 10);
    Play();
    // Half the difference in width is how far the knob's centre can go before its edge meets the
    // edge of the base.
    const float limit = (Part("Field").GetRect().size.x - Part("Stick").GetRect().size.x) * 0.5f;
    EXPECT_NEAR(glm::length(KnobOffset()), limit, 0.01f);
    EXPECT_NEAR(seen.y, 1.0f, 1e-5f);
    pointer.DragTo(start + glm::vec2(30, 0), 2);  // back inside: follows the finger
    Play();
    EXPECT_LT(glm::length(KnobOffset()), limit);
}

TEST_F(JoystickTest, EndDragRecentresTheKnobZeroesVelocityAndFadesOut) {
    // After a drag to the left, the release has to bring back a zero velocity and a centred knob
    // at once; only the fade takes time.
    pointer.Press(start).DragTo(start + glm::vec2(-80, 10), 6).Release();
    Play();
    EXPECT_EQ(seen, glm::vec2(0.0f));
    EXPECT_NEAR(glm::length(KnobOffset()), 0.0f, 0.01f);
    Seconds(1.0);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_TRUE(Stick().GetGameObject().ActiveSelf()) << "still shown, waiting for a drag";
}

TEST_F(JoystickTest, HideFadesThenDeactivates) {
    pointer.Press(start).DragTo(start + glm::vec2(50, 0), 4);
    Play();
    Stick().Hide();
    Seconds(0.5);
    // Still active at 0.5 s and inactive by 1.1 s, which brackets the fade without fixing its
    // exact length.
    EXPECT_TRUE(Stick().GetGameObject().ActiveSelf());
    Seconds(0.6);
    EXPECT_FALSE(Stick().GetGameObject().ActiveSelf());
    Stick().Show();
    EXPECT_TRUE(Stick().GetGameObject().ActiveSelf());
    // Showing again starts from invisible, not from the alpha of the earlier drag.
    EXPECT_EQ(Alpha(), 0.0f);
}

TEST_F(JoystickTest, AFingerLiftedOrPutDownWhileItHidesDoesNotKeepItOnScreen) {
    // The fight ends under a finger still on the stick: the lift comes during the hide.
    pointer.Press(start).DragTo(start + glm::vec2(50, 0), 4);
    Play();
    Stick().Hide();
    // Short of the fade's end, so the release arrives while the hide is running. The fade-out that
    // a lift starts must not cancel the deactivation.
    Seconds(0.3);
    pointer.Release();
    Play();
    Seconds(0.8);
    EXPECT_FALSE(Stick().GetGameObject().ActiveSelf()) << "an invisible stick would take touches";
    // A new drag starting during a hide does not fade it back in either.
    Stick().Show();
    Stick().Hide();
    pointer.Press(start).DragTo(start + glm::vec2(30, 0), 3);
    Play();
    Seconds(1.1);
    EXPECT_FALSE(Stick().GetGameObject().ActiveSelf());
    pointer.Release();
    Play();
}

}  // namespace
