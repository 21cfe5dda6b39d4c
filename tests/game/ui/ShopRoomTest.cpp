// The shop room in the game's own scene (headless): entered from the main menu it hides the
// level and takes the camera, the light and the sky; its head shouts and jumps now and then;
// leaving gives everything back.
#include <gtest/gtest.h>

#include <algorithm>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "game/heads/Head.h"
#include "game/level/LevelService.h"
#include "game/presentation/MainCamera.h"
#include "game/ui/ShopButtonUI.h"
#include "game/ui/ShopRoom.h"
#include "game/ui/ShopRoomHeadContainer.h"
#include "game/ui/ShopRoomHeadShouter.h"
#include "game/ui/ShopUI.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

class ShopRoomTest : public GameCoreTest::GameSceneFixture {
protected:
    void EnterShop() {
        // The level is stored before Launch so that the game starts with it. The 60 frames
        // afterwards give the menu a second to bring the button in before it is tapped.
        store.SetInt("CURRENTLEVEL", 2);
        Launch();
        Frames(60);
        TapOn(*Canvas().ShopButton);
        Frames(2);
        ASSERT_EQ(Current(), GameCoreTest::State::Shop);
    }
    Zorbit::ShopRoom& Room() { return Get<Zorbit::ShopRoom>(); }
};

TEST_F(ShopRoomTest, TheRoomTakesTheViewWhileTheShopIsOpenAndGivesItBack) {
    EnterShop();
    Zorbit::ShopRoom& room = Room();
    Engine::Transform& rig = Camera().GetTransform();
    EXPECT_TRUE(room.GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(Get<Zorbit::LevelService>().GetGameObject().ActiveSelf()) << "the level hides";
    EXPECT_LT(glm::distance(rig.Position(), room.GetParts().cameraPoint->Position()), 1e-3f);
    // Half a second is enough for a camera that still followed something to drift away from the
    // point.
    Frames(30);
    EXPECT_LT(glm::distance(rig.Position(), room.GetParts().cameraPoint->Position()), 1e-3f)
        << "the camera stays: it follows nobody";
    EXPECT_EQ(Engine::Camera::Main()->backgroundColor, room.SkyColor());
    const glm::quat roomLight = room.GetParts().lightPoint->Rotation();
    // A quaternion and its negative are the same rotation, hence the absolute value. The dot
    // product is the cosine of half the angle between them, so 0.999 stands for a difference of
    // about 5 degrees.
    EXPECT_GT(std::abs(glm::dot(Camera().Light()->GetTransform().Rotation(), roomLight)), 0.999f);
    Zorbit::Head* head = room.GetParts().headContainer->CurrentHead();
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->CurrentState(), Zorbit::Head::State::Shop);

    // Hide is called on the room itself, so the level and the light must come back without the
    // shop's own exit.
    room.Hide();
    EXPECT_FALSE(room.GetGameObject().ActiveSelf());
    EXPECT_TRUE(Get<Zorbit::LevelService>().GetGameObject().ActiveSelf());
    // This can only pass while the default light points more than about 5 degrees away from the
    // room's light.
    EXPECT_LT(std::abs(glm::dot(Camera().Light()->GetTransform().Rotation(), roomLight)), 0.999f)
        << "the default light is back";
}

TEST_F(ShopRoomTest, TheHeadShoutsAndJumpsNowAndThenAndLandsBackOnTheTurntable) {
    EnterShop();
    Zorbit::ShopRoomHeadContainer& container = *Room().GetParts().headContainer;
    auto& shouter = *container.GetGameObject().GetComponent<Zorbit::ShopRoomHeadShouter>();
    Zorbit::Head* head = container.CurrentHead();
    ASSERT_NE(head, nullptr);
    float highest = 0.0f;
    int shouts = 0;
    bool wasShouting = false;
    // Two of the longest waits plus two seconds for the shouts themselves. With a longest wait of
    // 5 seconds, that makes 12 seconds, or 720 frames.
    const float seconds = shouter.MinMaxShoutInterval().y * 2.0f + 2.0f;
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
        Frames(1);
        highest = std::max(highest, head->GetTransform().LocalPosition().y);
        // Only the change from silent to shouting counts, so a shout lasting many frames is one
        // shout.
        if (shouter.IsShouting() && !wasShouting) ++shouts;
        wasShouting = shouter.IsShouting();
    }
    EXPECT_GE(shouts, 2) << "a shout at least every " << shouter.MinMaxShoutInterval().y << " s";
    EXPECT_GT(highest, shouter.Data().JumpPower * 0.8f) << "each shout jumps";
    while (shouter.IsShouting()) Frames(1);
    // The sampling can stop in the middle of a jump, so the loop above first runs out any shout in
    // progress.
    EXPECT_NEAR(head->GetTransform().LocalPosition().y, 0.0f, 1e-3f) << "back on its feet";
    EXPECT_FALSE(shouter.ShoutSound()->IsPlaying()) << "the scream ends with the shout";
}

}  // namespace
