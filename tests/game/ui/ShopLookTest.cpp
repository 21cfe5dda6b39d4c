// The shop opened from the main menu in the game's own scene, drawn for real (a GL context on
// Mesa without a display): the tabs and the cells with their head icons, the head on the
// turntable, an evolution bought with coins, and a drag turning the head. The frames are
// written as PNGs (into ZORBIT_SHOPLOOKS_DIR when set, else the test's temporary folder).
// CTest label: render.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelImage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameView.h"
#include "game/heads/Head.h"
#include "game/meta/EvolveHeadsRepository.h"
#include "game/meta/ShopService.h"
#include "game/ui/ShopButtonUI.h"
#include "game/ui/ShopCellUI.h"
#include "game/ui/ShopContentUI.h"
#include "game/ui/ShopEvolveButtonUI.h"
#include "game/ui/ShopRoom.h"
#include "game/ui/ShopRoomHeadContainer.h"
#include "game/ui/ShopUI.h"
#include "tests/engine/render/GlTestSession.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

std::string OutputDir() {
    const char* dir = std::getenv("ZORBIT_SHOPLOOKS_DIR");
    std::string path = dir && *dir ? std::string(dir) : ::testing::TempDir() + "shoplooks";
    std::filesystem::create_directories(path);
    return path;
}

class ShopLook : public GameCoreTest::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(RenderTest::Open(gl, false));
        size = gl.window->DrawableSize();
        input->SetScreenSize(size);
        Engine::Camera::SetScreenSize(size);
    }
    void TearDown() override {
        view.reset();
        GameSceneFixture::TearDown();
        Engine::Camera::SetScreenSize({540, 960});
    }
    void Draw(int frames) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            view->Render(*scene, *gl.renderer);
            gl.window->Present();
        }
    }
    void Tap(const Engine::Component& widget) {
        pointer.Tap(
            widget.GetGameObject().GetComponent<Engine::RectTransform>()->ScreenRect().Center());
        for (int i = 0; i < 10 && !pointer.IsIdle(); ++i) Draw(1);
    }
    Engine::PixelImage Shot(const std::string& name) {
        view->Render(*scene, *gl.renderer);
        Engine::PixelImage image;
        EXPECT_TRUE(gl.renderer->ReadPixels(image));
        gl.window->Present();
        const std::string path = OutputDir() + "/" + name + ".png";
        EXPECT_TRUE(image.WritePng(path));
        std::printf("shop look: %s\n", path.c_str());
        return image;
    }
    static glm::vec3 ColorAt(const Engine::PixelImage& image, glm::vec2 screen) {
        const int x = static_cast<int>(screen.x);
        const int y = image.height - 1 - static_cast<int>(screen.y);
        return glm::vec3(image.At(x, y)) / 255.0f;
    }
    // How many of the pixels of `rect` differ clearly from `color`.
    static float ShareUnlike(const Engine::PixelImage& image, const Engine::Rect& rect,
                             const glm::vec3& color) {
        int unlike = 0, all = 0;
        for (float y = rect.YMin() + 4; y < rect.YMax() - 4; y += 3) {
            for (float x = rect.XMin() + 4; x < rect.XMax() - 4; x += 3) {
                ++all;
                if (glm::length(ColorAt(image, {x, y}) - color) > 0.2f) ++unlike;
            }
        }
        return all ? static_cast<float>(unlike) / static_cast<float>(all) : 0.0f;
    }

    // Launches the game at level index 6 with 400 coins and opens the shop from the main menu.
    void OpenShop() {
        store.SetInt("CURRENTLEVEL", 6);
        store.SetInt("MONEY", 400);
        Launch();
        if (!view) view = std::make_unique<Zorbit::GameView>("");
        Draw(60);
        ASSERT_EQ(Current(), GameCoreTest::State::MainMenu);
        Tap(*Canvas().ShopButton);
        Draw(70);  // the table slides in over a second
        ASSERT_EQ(Current(), GameCoreTest::State::Shop);
    }
    // The first cell whose head is discovered.
    Zorbit::ShopCellUI& OpenCell() {
        for (Zorbit::ShopCellUI* cell : Canvas().Shop->GetParts().content->Cells()) {
            if (cell->Item()->IsDiscovered()) return *cell;
        }
        throw std::logic_error("no open cell");
    }
    float IconShare(const Engine::PixelImage& image, Zorbit::ShopCellUI& cell) {
        return ShareUnlike(image, cell.GetParts().headIcon->GetRectTransform().ScreenRect(),
                           glm::vec3(cell.GetParts().background->Color()));
    }

    RenderTest::GlSession gl;
    std::unique_ptr<Zorbit::GameView> view;
    glm::ivec2 size{0};
};

TEST_F(ShopLook, TheShopShowsItsCellsWithHeadIconsAndTheSelectedHeadOnTheTurntable) {
    ASSERT_NO_FATAL_FAILURE(OpenShop());
    const Engine::PixelImage shop = Shot("shop-progression");

    // An open head's cell shows its icon: much of its centre is neither the cell's colour nor
    // clear; a locked cell shows its lock instead.
    Zorbit::ShopContentUI& content = *Canvas().Shop->GetParts().content;
    ASSERT_FALSE(content.Cells().empty());
    Zorbit::ShopCellUI* open = nullptr;
    Zorbit::ShopCellUI* locked = nullptr;
    for (Zorbit::ShopCellUI* cell : content.Cells()) {
        (cell->Item()->IsDiscovered() ? open : locked) = cell;
    }
    ASSERT_NE(open, nullptr);
    ASSERT_NE(locked, nullptr) << "level 6 leaves some Progression heads to open";
    const Engine::Rect icon = open->GetParts().headIcon->GetRectTransform().ScreenRect();
    const glm::vec3 cellColor = glm::vec3(open->GetParts().background->Color());
    EXPECT_GT(ShareUnlike(shop, icon, cellColor), 0.2f) << "the head's icon is drawn";
    const Engine::Rect lockRect = locked->GetParts().headIcon->GetRectTransform().ScreenRect();
    EXPECT_LT(ShareUnlike(shop, lockRect, glm::vec3(locked->GetParts().background->Color())), 0.5f)
        << "a locked cell shows its lock, not a head";

    // The selected head stands on the turntable, in the room's sky, above the table.
    Zorbit::ShopRoom& room = Get<Zorbit::ShopRoom>();
    Zorbit::Head* head = room.GetParts().headContainer->CurrentHead();
    ASSERT_NE(head, nullptr);
    const glm::vec3 headAt = Engine::Camera::Main()->WorldToScreenPoint(
        head->GetTransform().Position() + glm::vec3(0.0f, 1.0f, 0.0f));
    const Engine::Rect table = Canvas().Shop->GetParts().shopTable->ScreenRect();
    EXPECT_GT(headAt.y, table.YMax()) << "the head shows above the table";
    EXPECT_GT(headAt.x, 0.0f);
    EXPECT_LT(headAt.x, static_cast<float>(size.x));
    const glm::vec3 sky = glm::vec3(ColorAt(shop, {2.0f, headAt.y}));
    EXPECT_GT(glm::length(ColorAt(shop, glm::vec2(headAt)) - sky), 0.15f) << "the head is drawn";

    // An evolution for coins raises the head's stage in the room.
    Tap(*Canvas().Shop->GetParts().evolveButton);
    Draw(40);
    EXPECT_EQ(head->EvolveStage().Stage().Value(), 1);
    EXPECT_EQ(Get<Zorbit::EvolveHeadsRepository>().GetEvolve(head->ID()), 1);

    // A drag across the room turns the turntable.
    const glm::quat before = head->GetTransform().Rotation();
    pointer.Press({size.x * 0.3f, size.y * 0.8f})
        .DragTo({size.x * 0.7f, size.y * 0.8f}, 12)
        .Release();
    for (int i = 0; i < 20 && !pointer.IsIdle(); ++i) Draw(1);
    Shot("shop-turned");
    EXPECT_LT(glm::abs(glm::dot(before, head->GetTransform().Rotation())), 0.999f);

    // The rewards tab.
    for (Engine::Button* button :
         Canvas().Shop->GetGameObject().GetComponentsInChildren<Engine::Button>()) {
        if (button->GetGameObject().GetName() == "RewardsTab") {
            button->OnClick().Invoke();
        }
    }
    Draw(30);
    Shot("shop-rewards");
}

// A view outlives its scene (the flow screenshots play several games through one view): the
// next scene's icons replace the old ones, and nothing draws a texture of the scene gone.
TEST_F(ShopLook, AViewThatOutlivesItsSceneDrawsTheNextScenesIcons) {
    ASSERT_NO_FATAL_FAILURE(OpenShop());
    game.reset();
    scene.reset();
    ASSERT_NO_FATAL_FAILURE(OpenShop());
    const Engine::PixelImage shop = Shot("shop-second-scene");
    EXPECT_GT(IconShare(shop, OpenCell()), 0.2f);
}

}  // namespace
