#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/ui/HeadBanner.h"
#include "game/ui/HeadBannerContainer.h"
#include "game/ui/HeadBannerLayer.h"
#include "game/ui/HeadBannerTemplates.h"
#include "game/ui/RewardHeadBanner.h"
#include "game/ui/UIKit.h"
#include "tests/game/ui/MainCanvasFixture.h"

namespace {

// Show and hide times in seconds. They differ, so a test can tell which of the two a banner was
// given.
constexpr float kShow = 0.3f;
constexpr float kHide = 0.2f;
constexpr glm::vec3 kOffset{0.0f, 2.0f, 0.0f};

// What the banners need of a head, standing in for the head: an object to follow with the
// banner container as a child (its local position is the banners' offset), a fighter flag and
// a health ratio.
struct StandInHead {
    Engine::GameObject* object = nullptr;
    Zorbit::HeadBannerContainer* banners = nullptr;
    bool isFighter = false;
    Engine::ReactiveProperty<float> health{1.0f};

    // MakeHead must have run first, since object is null until then. The fighter flag is read at
    // this call, so set it before asking for the banner head.
    Zorbit::BannerHead AsBannerHead() {
        return {&object->GetTransform(), isFighter, health.AsObservable()};
    }
};

// The main canvas with a main camera at the origin looking along +z; heads stand 10 units
// ahead.
class HeadBannerTest : public GameUITest::MainCanvasFixture {
protected:
    void SetUp() override {
        MainCanvasFixture::SetUp();
        // The screen size is static and outlives the scene, so TearDown puts the earlier value
        // back for later tests.
        Engine::Camera::SetScreenSize({720, 1280});
        Engine::GameObject& eye = scene->CreateGameObject("MainCamera");
        camera = &eye.AddComponent<Engine::Camera>();
        camera->SetMain(true);
        // Must be bound before MakeHead injects a head; the base fixture binds only the storage.
        container.BindInstance<Zorbit::MainCanvas>(*canvas);
        layer = &scene->Find("HeadBanners")->GetTransform();
    }
    void TearDown() override {
        MainCanvasFixture::TearDown();
        Engine::Camera::SetScreenSize(screenBefore);
    }

    void MakeHead(StandInHead& head, glm::vec3 at) {
        head.object = &scene->CreateGameObject("Head");
        head.object->GetTransform().SetPosition(at);
        Engine::GameObject& child =
            scene->CreateGameObject("Banners", &head.object->GetTransform());
        child.GetTransform().SetLocalPosition(kOffset);
        head.banners = &child.AddComponent<Zorbit::HeadBannerContainer>();
        head.banners->SetTemplates(Zorbit::HeadBannerTemplate(),
                                   Zorbit::RewardHeadBannerTemplate());
        container.InjectGameObject(*head.object);
    }
    // Drops the depth, leaving pixels that can be compared with At.
    glm::vec2 ScreenOf(glm::vec3 world) const {
        const glm::vec3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // A banner's world position is read as screen pixels, so it can be set against ScreenOf
    // without conversion.
    static glm::vec2 At(const Engine::Component& banner) {
        const glm::vec3 p = banner.GetTransform().Position();
        return {p.x, p.y};
    }
    // Reaches the fill image by position, as the first child of the banner's first child.
    // Reordering the children in the banner template breaks this lookup.
    static Engine::Image& Fill(const Zorbit::HeadBanner& banner) {
        return *banner.GetGameObject()
                    .GetTransform()
                    .GetChild(0)
                    .GetChild(0)
                    .GetGameObject()
                    .GetComponent<Engine::Image>();
    }

    Engine::Camera* camera = nullptr;
    Engine::Transform* layer = nullptr;
    // Initialised when the fixture is constructed, before SetUp changes the static size.
    glm::ivec2 screenBefore = Engine::Camera::ScreenSize();
};

TEST_F(HeadBannerTest, ShowingAgainReusesTheBannerMadeFirst) {
    StandInHead head;
    MakeHead(head, {0, 0, 10});
    head.banners->HideFightBanner(kHide);
    head.banners->HideRewardBanner(kHide);
    EXPECT_EQ(layer->ChildCount(), 0) << "hiding before any show makes nothing";

    head.banners->ShowFightBanner(head.AsBannerHead(), kShow);
    Zorbit::HeadBanner* first = head.banners->FightBanner();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(&first->GetTransform().GetParent()->GetGameObject(),
              &scene->Find("HeadBanners")->GetTransform().GetGameObject());
    Seconds(0.5);
    head.banners->HideFightBanner(kHide);
    // Longer than the hide time, so the next show starts from a fully hidden banner.
    Seconds(0.5);
    head.banners->ShowFightBanner(head.AsBannerHead(), kShow);
    EXPECT_EQ(head.banners->FightBanner(), first);
    EXPECT_EQ(layer->ChildCount(), 1);

    head.banners->ShowRewardBanner(head.AsBannerHead(), kShow);
    // A second show with no hide and no frame in between must not add another banner either.
    head.banners->ShowRewardBanner(head.AsBannerHead(), kShow);
    EXPECT_NE(head.banners->RewardBanner(), nullptr);
    EXPECT_EQ(layer->ChildCount(), 2) << "one fight banner and one reward banner";
}

TEST_F(HeadBannerTest, FightBarColourFollowsTheFighterFlagAndItsFillTheHealth) {
    struct Case {
        bool isFighter;
        glm::vec4 color;
    };
    for (const Case& c :
         {Case{false, Zorbit::UIKit::Palette::kGreen}, Case{true, Zorbit::UIKit::Palette::kRed}}) {
        SCOPED_TRACE(c.isFighter ? "enemy" : "player");
        StandInHead head;
        head.isFighter = c.isFighter;
        // Set before the show, so the first fill check proves that the bar takes the current ratio
        // and does not wait for the next change.
        head.health.SetValue(0.8f);
        MakeHead(head, {0, 0, 10});
        head.banners->ShowFightBanner(head.AsBannerHead(), kShow);
        Engine::Image& fill = Fill(*head.banners->FightBanner());
        EXPECT_EQ(fill.Color(), c.color);
        EXPECT_FLOAT_EQ(fill.FillAmount(), 0.8f) << "the current ratio at once";
        // No frame runs between setting the ratio and reading the bar, so the update has to be
        // immediate. The last value covers an empty bar.
        for (float ratio : {0.6f, 0.2f, 0.0f}) {
            head.health.SetValue(ratio);
            EXPECT_FLOAT_EQ(fill.FillAmount(), ratio);
        }
    }
}

TEST_F(HeadBannerTest, TheLatestShowsHealthReplacesAnEarlierOne) {
    StandInHead head;
    MakeHead(head, {0, 0, 10});
    head.banners->ShowFightBanner(head.AsBannerHead(), kShow);
    Engine::ReactiveProperty<float> nextFight{1.0f};
    // The same head with only its health source swapped, as when a head enters another fight.
    Zorbit::BannerHead again = head.AsBannerHead();
    again.healthRatio = nextFight.AsObservable();
    head.banners->ShowFightBanner(again, kShow);
    // The first source still emits here. If the bar were still subscribed to it, the fill would
    // read 0.1 and not the 1.0 of the second source.
    head.health.SetValue(0.1f);
    EXPECT_FLOAT_EQ(Fill(*head.banners->FightBanner()).FillAmount(), 1.0f);
    nextFight.SetValue(0.5f);
    EXPECT_FLOAT_EQ(Fill(*head.banners->FightBanner()).FillAmount(), 0.5f);
}

TEST_F(HeadBannerTest, ABannerSitsOverTheHeadPlusTheOffsetAndDoesNotTurnWithIt) {
    StandInHead head;
    MakeHead(head, {-2, 0, 10});
    head.banners->ShowRewardBanner(head.AsBannerHead(), kShow);
    const Zorbit::RewardHeadBanner& banner = *head.banners->RewardBanner();
    const glm::vec2 start = ScreenOf(glm::vec3(-2, 0, 10) + kOffset);
    // Read before any frame has run, so the show itself must place the banner and not leave it to
    // the first update.
    EXPECT_NEAR(glm::distance(At(banner), start), 0.0f, 0.5f) << "placed at the show";

    head.object->GetTransform().SetPosition({3, 1, 14});
    // A turn about y leaves the offset (0, 2, 0) unchanged, so the expected point is (3, 1, 14) +
    // (0, 2, 0) = (3, 3, 14).
    head.object->GetTransform().SetRotation(
        glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    Frames(1);
    const glm::vec2 moved = ScreenOf(glm::vec3(3, 1, 14) + kOffset);
    EXPECT_NEAR(glm::distance(At(banner), moved), 0.0f, 0.5f);
    // Gives the check above its force: with the two places this far apart, a banner that stayed
    // put would have failed it.
    EXPECT_GT(glm::distance(start, moved), 50.0f) << "the move is visible on screen";
    // glm::quat takes w first, so this is the identity rotation although the head has turned by 90
    // degrees.
    EXPECT_EQ(banner.GetTransform().Rotation(), glm::quat(1, 0, 0, 0));

    // The head rests now, so a banner that updated only on head movement would be left behind.
    camera->GetTransform().SetPosition({1, 0, 0});
    Frames(1);
    EXPECT_NEAR(glm::distance(At(banner), ScreenOf(glm::vec3(3, 1, 14) + kOffset)), 0.0f, 0.5f)
        << "a move of the camera moves the banner";
}

TEST_F(HeadBannerTest, PopsInOverTheShowTimeAndOutOverTheHideTimeStillFollowing) {
    StandInHead head;
    MakeHead(head, {0, 0, 10});
    head.banners->ShowFightBanner(head.AsBannerHead(), kShow);
    const Engine::Transform& banner = head.banners->FightBanner()->GetTransform();
    // The scale is zero right after the show, before a frame runs, so the banner cannot flash at
    // full size.
    EXPECT_EQ(banner.LocalScale(), glm::vec3(0.0f));
    Frames(9);  // 0.15 s: half way
    // The bounds are loose on purpose: they show that the pop is under way without fixing its
    // easing curve.
    EXPECT_GT(banner.LocalScale().x, 0.2f);
    EXPECT_LT(banner.LocalScale().x, 1.0f);
    Seconds(kShow);
    EXPECT_FLOAT_EQ(banner.LocalScale().x, 1.0f);

    head.banners->HideFightBanner(kHide);
    Seconds(kHide + 0.05);
    EXPECT_FLOAT_EQ(banner.LocalScale().x, 0.0f);
    EXPECT_TRUE(banner.GetGameObject().ActiveInHierarchy()) << "hidden by scale, kept for reuse";
    // The head moves while its banner is scaled to zero. The banner must keep following, or the
    // next show would start from an old place.
    head.object->GetTransform().SetPosition({2, 0, 10});
    Frames(1);
    EXPECT_NEAR(
        glm::distance(At(*head.banners->FightBanner()), ScreenOf(glm::vec3(2, 0, 10) + kOffset)),
        0.0f, 0.5f);
}

TEST_F(HeadBannerTest, AHeadBehindTheCameraHidesItsBanner) {
    StandInHead head;
    MakeHead(head, {0, 0, 10});
    head.banners->ShowRewardBanner(head.AsBannerHead(), kShow);
    auto& group =
        *head.banners->RewardBanner()->GetGameObject().GetComponent<Engine::CanvasGroup>();
    Frames(1);
    EXPECT_FLOAT_EQ(group.Alpha(), 1.0f);
    // The camera looks along +z, so z = -10 is behind it. Such a point still projects to some
    // screen position, mirrored, so the banner has to be hidden and not merely placed.
    head.object->GetTransform().SetPosition({0, 0, -10});
    Frames(1);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.0f);
    // Back in front, the same banner must become visible again without another show.
    head.object->GetTransform().SetPosition({0, 0, 5});
    Frames(1);
    EXPECT_FLOAT_EQ(group.Alpha(), 1.0f);
}

TEST_F(HeadBannerTest, BannersGoWithTheHead) {
    StandInHead head;
    MakeHead(head, {0, 0, 10});
    head.banners->ShowFightBanner(head.AsBannerHead(), kShow);
    head.banners->ShowRewardBanner(head.AsBannerHead(), kShow);
    // A second head with its own banner shows that the removal touches just the banners of the
    // destroyed head.
    StandInHead other;
    MakeHead(other, {1, 0, 10});
    other.banners->ShowFightBanner(other.AsBannerHead(), kShow);
    ASSERT_EQ(layer->ChildCount(), 3);
    // The banners are not children of the head, so destroying it does not remove them by itself.
    // Its two banners must go through their own cleanup, taking the layer from 3 children to 1.
    Engine::Destroy(*head.object);
    Frames(2);
    EXPECT_EQ(layer->ChildCount(), 1) << "only the other head's banner is left";
    Frames(5);  // the remaining banner keeps following its own head
    EXPECT_NEAR(
        glm::distance(At(*other.banners->FightBanner()), ScreenOf(glm::vec3(1, 0, 10) + kOffset)),
        0.0f, 0.5f);
}

TEST_F(HeadBannerTest, ATemplateWithoutABannerIsAProgrammingError) {
    StandInHead head;
    MakeHead(head, {0, 0, 10});
    // Builds an object without adding any banner component to it.
    const Engine::Template empty("Empty", [](Engine::GameObject&) {});
    head.banners->SetTemplates(empty, empty);
    // No banner was made earlier, so this show has to build one from the empty template and finds
    // no banner on the result.
    EXPECT_THROW(head.banners->ShowFightBanner(head.AsBannerHead(), kShow), std::logic_error);
}

}  // namespace
