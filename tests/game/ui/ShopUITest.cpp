// The shop's widgets: the screen's close tab and table slide, the selection's stars, evolve
// button and room head, and the turntable under a drag.
#include <gtest/gtest.h>

#include <cmath>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/ShopEvolveButtonUI.h"
#include "game/ui/ShopRoomHeadContainerRotator.h"
#include "game/ui/ShopStarsUI.h"
#include "tests/game/meta/ShopRig.h"

namespace {

class ShopUITest : public MetaTest::ShopRig {
protected:
    // The turntable's angle about its vertical axis, degrees in -180 .. 180.
    float TurntableYaw() {
        // The forward axis is turned and projected on the ground plane. A quarter turn gives (1,
        // 0, 0), and atan2(1, 0) is 90 degrees; no turn gives 0.
        const glm::vec3 forward =
            room->GetParts().rotator->GetTransform().LocalRotation() * glm::vec3(0, 0, 1);
        return glm::degrees(std::atan2(forward.x, forward.z));
    }
};

TEST_F(ShopUITest, TheCloseTabLeavesTheShopAndTheTableSlidesToItsRestingPlace) {
    Open(0);
    int exits = 0;
    shop->Enter([&] { ++exits; });
    Engine::Transform& table = Screen().GetParts().shopTable->GetTransform();
    Frames(1);
    EXPECT_LT(table.LocalPosition().y, -300.0f) << "the table starts below the screen";
    // The slide has to be finished by now, and a local position of zero is the resting place.
    Seconds(1.1);
    EXPECT_NEAR(glm::length(table.LocalPosition()), 0.0f, 1e-3f);

    Engine::Button* close = nullptr;
    for (Engine::Button* button :
         Screen().GetGameObject().GetComponentsInChildren<Engine::Button>()) {
        if (button->GetGameObject().GetName() == "Close") close = button;
    }
    ASSERT_NE(close, nullptr);
    close->OnClick().Invoke();
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(Screen().GetGameObject().ActiveSelf());
    EXPECT_FALSE(room->GetGameObject().ActiveSelf());
    // Entering again shows the Progression tab first, with the selection kept.
    shop->SelectTab(Zorbit::HeadCategory::TrackReward);
    // Adding 10 tells the callbacks apart: 1 + 10 is 11, while the old callback would give 2 and
    // both together 12.
    shop->Enter([&] { exits += 10; });
    EXPECT_EQ(shop->SelectedCategory(), Zorbit::HeadCategory::Progression);
    EXPECT_EQ(SelectedID(), 3);
    shop->Exit();
    EXPECT_EQ(exits, 11) << "the newest callback runs";
}

TEST_F(ShopUITest, AClearedSelectionHidesTheStarsAndTheEvolveButtonAndEmptiesTheRoom) {
    Open(0);
    shop->Enter({});
    // Screen and room share a property owned by the test, so one write reaches both and null can
    // be published directly.
    Engine::ReactiveProperty<ItemPtr> selection;
    Screen().Setup(selection);
    room->Setup(selection);
    selection.SetValue(shop->GetItemsFor(HeadCategory::Progression).front());
    Engine::GameObject* head = &room->GetParts().headContainer->CurrentHead()->GetGameObject();
    // The raw pointer must not be used once the head is destroyed; the token can still be asked
    // then. Until the frame ends the pointer stays valid, which the ActiveSelf check below relies
    // on.
    const Engine::AliveToken alive = head->GetAliveToken();
    ASSERT_TRUE(Screen().GetParts().stars->GetGameObject().ActiveSelf());
    ASSERT_TRUE(Screen().GetParts().evolveButton->GetGameObject().ActiveSelf());

    selection.SetValue(nullptr);
    EXPECT_FALSE(Screen().GetParts().stars->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Screen().GetParts().evolveButton->GetGameObject().ActiveSelf());
    // No selection means no price at all, which is different from a price of 0.
    EXPECT_EQ(Screen().GetParts().evolveButton->Price(), std::nullopt);
    EXPECT_EQ(room->GetParts().headContainer->CurrentHead(), nullptr);
    EXPECT_FALSE(head->ActiveSelf()) << "out of sight at once";
    Frames(1);
    EXPECT_FALSE(alive.IsAlive()) << "destroyed at the end of the frame";
}

TEST_F(ShopUITest, ATurntableKeepsItsTurnThroughShortPausesAndTurnsBackAfterTheTimeout) {
    Open(0);
    // The width is fixed because a drag counts as a share of it: 54 of 540 pixels is a tenth.
    Engine::Camera::SetScreenSize({540, 960});
    Zorbit::ShopRoomHeadContainerRotator& rotator = *room->GetParts().rotator;
    const auto settings = rotator.GetSettings();
    Engine::Subject<glm::vec2> drags;
    rotator.Setup(drags);
    shop->Enter({});
    ASSERT_NEAR(TurntableYaw(), 0.0f, 1e-3f);

    drags.OnNext({54.0f, 30.0f});  // a tenth of the screen's width to the right
    // With a sensitivity of 180, for example, this is -18 degrees.
    const float turned = -settings.RotationSensitivity * 0.1f;
    EXPECT_NEAR(TurntableYaw(), turned, 0.01f) << "turned against the drag, y ignored";
    Seconds(settings.RotationTimeout * 0.8f);
    drags.OnNext({54.0f, 0.0f});
    // By now 1.6 timeouts have passed since the first drag but only 0.8 since the second, so the
    // turn survives only if each drag restarts the wait.
    Seconds(settings.RotationTimeout * 0.8f);
    EXPECT_NEAR(TurntableYaw(), 2.0f * turned, 0.01f) << "the pauses were shorter than the timeout";

    // 0.8 of the timeout has already gone by, so 0.2 completes it; then comes the turn back, with
    // 0.1 seconds to spare.
    Seconds(settings.RotationTimeout * 0.2f + settings.ResetDuration + 0.1f);
    EXPECT_NEAR(TurntableYaw(), 0.0f, 0.05f) << "back at the start after a long pause";

    drags.OnNext({-108.0f, 0.0f});
    // No time passes between the drag and the check, so an animated turn back could not have
    // reached zero.
    shop->Exit();
    shop->Enter({});
    EXPECT_NEAR(TurntableYaw(), 0.0f, 1e-3f) << "re-enabled: at the start at once";
}

}  // namespace
