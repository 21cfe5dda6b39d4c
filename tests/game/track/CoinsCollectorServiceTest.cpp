// The coins collector: a coin the runner touches rises, flies into the money label and pays
// one unit when it arrives, never twice.

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/render/Camera.h"
#include "game/track/Coin.h"
#include "game/track/TrackTemplates.h"
#include "game/ui/MoneyLabelUI.h"
#include "tests/game/track/TrackFixture.h"

namespace {

// Where its object was when it was destroyed.
class LastPlace : public Engine::Component {
public:
    // Both point at variables of the test, which outlive the component. They must be set before
    // the object is destroyed, because OnDestroy writes through them.
    glm::vec3* seen = nullptr;
    glm::vec3* scale = nullptr;

protected:
    void OnDestroy() override {
        *seen = GetTransform().Position();
        *scale = GetTransform().LocalScale();
    }
};

class CoinsCollectorServiceTest : public TrackTest::TrackFixture {
protected:
    void SetUp() override {
        TrackFixture::SetUp();
        Collector();
        Engine::Camera::SetScreenSize({720, 1280});
        Engine::GameObject& eye = scene->CreateGameObject("Camera");
        eye.GetTransform().SetPosition({0, 8, -10});
        eye.GetTransform().SetEulerAngles({25, 0, 0});
        camera = &eye.AddComponent<Engine::Camera>();
        Engine::GameObject& label = scene->CreateGameObject("Money");
        label.GetTransform().SetPosition({600, 1200, 0});  // screen pixels, as the canvas is
        canvas->Money = &label.AddComponent<Zorbit::MoneyLabelUI>();
    }

    Zorbit::Coin& CoinAt(const glm::vec3& at) {
        return *Place(Zorbit::CoinTemplate(), at).GetComponent<Zorbit::Coin>();
    }
    // Puts the runner's body just above the coin's origin and runs one frame, since the contact is
    // found only when the scene steps.
    void Touch(const Zorbit::Coin& coin) {
        Body().SetPosition(coin.GetTransform().Position() + glm::vec3(0, 0.6f, 0));
        Frames(1);
    }

    Engine::Camera* camera = nullptr;
};

TEST_F(CoinsCollectorServiceTest, ATouchedCoinPaysOneUnitWhenItArrivesAndNeverTwice) {
    Zorbit::Coin& coin = CoinAt({0, 0, 5});
    Touch(coin);
    ASSERT_TRUE(coin.IsFlying());
    // The coin is already flying, so this second hand-over must not start another flight or add a
    // second payment.
    collector->CoinHandler(coin);  // a container handing over a coin already on its way
    // Moving far away for a frame ends the first contact, so the next Touch would count as a new
    // one if the coin's collider were still on.
    Body().SetPosition({0, 0.5f, -50});
    Frames(1);
    Touch(coin);  // touched again while it flies: its collider is off
    EXPECT_EQ(collector->FlyingCount(), 1);
    EXPECT_EQ(Money(), 0);
    Seconds(1.0);
    EXPECT_EQ(Money(), 1);
    EXPECT_EQ(collector->FlyingCount(), 0);
    // Another second leaves time for a late second payment to show up.
    Seconds(1.0);
    EXPECT_EQ(Money(), 1);
}

TEST_F(CoinsCollectorServiceTest, TheFlightRisesFirstAndEndsOnTheMoneyLabel) {
    Zorbit::Coin& coin = CoinAt({1, 0, 5});
    glm::vec3 last(0.0f), scale(0.0f);
    // The coin is destroyed when it arrives, so its final place and scale can be read only from
    // inside its own destruction.
    auto& spy = coin.GetGameObject().AddComponent<LastPlace>();
    spy.seen = &last;
    spy.scale = &scale;
    const glm::vec3 start = coin.GetTransform().Position();
    collector->CoinHandler(coin);
    // At the end of the jump the coin is higher by the jump height and has not moved sideways; the
    // flight to the label starts from there.
    Seconds(config.CoinJumpDuration);
    EXPECT_NEAR(coin.GetTransform().Position().y, start.y + config.CoinJumpHeight, 1e-4f);
    EXPECT_NEAR(coin.GetTransform().Position().x, start.x, 1e-4f);
    // The extra 0.05 seconds carry the run past the arrival. From here on the coin is gone, and
    // only the copied values are read.
    Seconds(config.CoinCollectDuration + 0.05);
    ASSERT_EQ(Money(), 1);

    // The label is placed in screen pixels and the coin in the world, so the last place is
    // projected back. The z of a screen point is its distance before the camera.
    const glm::vec3 screen = camera->WorldToScreenPoint(last);
    EXPECT_NEAR(screen.x, 600.0f, 1.0f);
    EXPECT_NEAR(screen.y, 1200.0f, 1.0f);
    EXPECT_NEAR(screen.z, config.CoinCollectPlaneDistance, 0.01f)
        << "on the plane before the camera";
    EXPECT_NEAR(scale.x, config.CoinCollectScaleCurve.Evaluate(1.0f), 1e-4f);
}

TEST_F(CoinsCollectorServiceTest, DisposingEndsThePickUpsAndTheFlightsUnpaid) {
    Zorbit::Coin& flying = CoinAt({0, 0, 5});
    collector->CoinHandler(flying);
    // Two frames put the coin on its way but not at the label, so Dispose meets a flight in
    // progress.
    Frames(2);
    collector->Dispose();
    Zorbit::Coin& later = CoinAt({3, 0, 5});
    Touch(later);
    EXPECT_FALSE(later.IsFlying());
    // Longer than a whole flight, so a coin still being driven after Dispose would have paid by
    // now.
    Seconds(2.0);
    EXPECT_EQ(Money(), 0);
}

}  // namespace
