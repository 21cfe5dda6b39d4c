// The shop's head icons are drawn over the first frames instead of before the first one: a frame
// draws the icons it is about to show and, after the first, one more. Headless (the null
// renderer): what is checked is which icons exist in the registry when a frame needs them.

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/NullRenderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/UiSpriteRegistry.h"
#include "engine/ui/Image.h"
#include "game/meta/ShopService.h"
#include "game/ui/ShopButtonUI.h"
#include "game/ui/ShopCellUI.h"
#include "game/ui/ShopContentUI.h"
#include "game/ui/ShopHeadIcons.h"
#include "game/ui/ShopUI.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

using namespace GameCoreTest;

class ShopHeadIconsTest : public GameSceneFixture {
protected:
    // What the view does before each frame it draws.
    void BeforeFrame(bool spare) {
        Zorbit::BakeShopHeadIcons(*scene, renderer, sprites, targets, spare);
    }
    bool Registered(const Engine::Sprite& sprite) const { return sprites.Find(sprite) != nullptr; }
    Zorbit::ShopHeadIcons& Icons() {
        for (int i = 0; i < scene->RootCount(); ++i) {
            if (auto* icons = scene->GetRoot(i).GetComponent<Zorbit::ShopHeadIcons>())
                return *icons;
        }
        throw std::logic_error("no shop head icons");
    }

    Engine::NullRenderer renderer;
    std::unique_ptr<Engine::SpriteAtlas> atlas = Engine::SpriteAtlas::Generate(16);
    Engine::UiSpriteRegistry sprites{*atlas};
    Zorbit::ShopHeadIcons::Targets targets;
};

TEST_F(ShopHeadIconsTest, TheFirstFrameWaitsForNoIconAndEachLaterFrameDrawsOne) {
    Launch();
    BeforeFrame(false);
    EXPECT_TRUE(targets.empty()) << "the main menu shows no head icon";
    BeforeFrame(true);
    BeforeFrame(true);
    EXPECT_EQ(targets.size(), 2u);
    for (int frame = 0; frame < 100 && !Icons().IsBaked(); ++frame) BeforeFrame(true);
    ASSERT_TRUE(Icons().IsBaked());
    const std::size_t all = targets.size();
    EXPECT_GT(all, 2u);
    BeforeFrame(true);
    EXPECT_EQ(targets.size(), all) << "each icon is drawn once";
}

TEST_F(ShopHeadIconsTest, AShopOpenedBeforeTheIconsAreDoneHasEveryShownIconAtItsFirstFrame) {
    store.SetInt("CURRENTLEVEL", 6);  // a few heads open, a few locked
    Launch();
    BeforeFrame(false);
    BeforeFrame(true);
    Frames(60);
    TapOn(*Canvas().ShopButton);
    Frames(2);
    ASSERT_EQ(Current(), State::Shop);

    BeforeFrame(false);
    int shown = 0;
    for (Zorbit::ShopCellUI* cell : Canvas().Shop->GetParts().content->Cells()) {
        const Engine::Image* icon = cell->GetParts().headIcon;
        if (!icon || !icon->GetGameObject().ActiveInHierarchy()) continue;
        ++shown;
        ASSERT_TRUE(icon->GetSprite().has_value());
        EXPECT_TRUE(Registered(*icon->GetSprite())) << icon->GetSprite()->name;
    }
    EXPECT_GT(shown, 1);
    EXPECT_FALSE(Icons().IsBaked()) << "icons no frame has shown yet wait for spare frames";
}

}  // namespace
