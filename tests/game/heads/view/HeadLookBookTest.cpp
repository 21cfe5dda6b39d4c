// The head looks drawn for real (a GL context on Mesa without a display): a look-book of the six
// shapes, parched and content, at stages 0, 1 and 2, written as PNGs (into ZORBIT_HEADLOOKS_DIR
// when set, else the test's temporary folder), and checked where a player would look: a
// thirsty face is darker than a content one, its mouth gapes, and no two shapes share a
// silhouette.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/host/HeadlessLoop.h"
#include "engine/host/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/PixelImage.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SceneRenderer.h"
#include "engine/tween/TweenManager.h"
#include "game/heads/HeadDescription.h"
#include "game/heads/view/HeadEvolveSet.h"
#include "game/heads/view/HeadLookBuilder.h"
#include "game/heads/view/HeadView.h"
#include "tests/engine/core/Journal.h"
#include "tests/engine/render/GlTestSession.h"

namespace {

using Zorbit::HeadLook;
using Zorbit::HeadShape;
using Zorbit::HeadWeapon;

// Renders heads through the real GL renderer into a hidden window and judges the pixels read back.
// A picture is made in a fixed order: Stage empties the scene and adds a camera and a sun, AddHead
// builds heads from a Look, Aim places the camera, and Shot steps one frame, draws it and returns
// the image. Silhouette finds the head's pixels by comparing with a picture of the empty stage, so
// both pictures need the same Aim values. Measure then sums up brightness and mouth colour over
// that mask, one half of the picture at a time.
constexpr int kShapes = 6;

// The number serves both as index into the three tables and as the HeadShape value, so it must lie
// in 0 to 5 and the rows must keep the enum's order. The two weapons are those of stage 1 and
// stage 2.
HeadLook Look(int shape) {
    static const glm::vec4 skins[kShapes] = {{0.45f, 0.82f, 0.35f, 1}, {1.0f, 0.62f, 0.3f, 1},
                                             {0.4f, 0.62f, 1.0f, 1},   {0.95f, 0.45f, 0.6f, 1},
                                             {0.7f, 0.55f, 0.95f, 1},  {1.0f, 0.35f, 0.3f, 1}};
    static const glm::vec4 accents[kShapes] = {{0.2f, 0.45f, 0.12f, 1}, {0.55f, 0.25f, 0.08f, 1},
                                               {0.15f, 0.2f, 0.55f, 1}, {0.35f, 0.12f, 0.3f, 1},
                                               {0.95f, 0.85f, 0.3f, 1}, {0.95f, 0.92f, 0.8f, 1}};
    static const HeadWeapon weapons[kShapes][2] = {
        {HeadWeapon::Club, HeadWeapon::Hammer}, {HeadWeapon::Sword, HeadWeapon::Sword},
        {HeadWeapon::Hammer, HeadWeapon::Club}, {HeadWeapon::Blaster, HeadWeapon::Blaster},
        {HeadWeapon::Staff, HeadWeapon::Staff}, {HeadWeapon::Sword, HeadWeapon::Blaster}};
    HeadLook look;
    look.Shape = static_cast<HeadShape>(shape);
    look.SkinColor = skins[shape];
    look.AccentColor = accents[shape];
    look.Weapons = {weapons[shape][0], weapons[shape][1]};
    return look;
}

// An unset variable and an empty one both lead to the temporary folder. Creating a folder that
// already exists is no error, so this can run for each picture.
std::string OutputDir() {
    const char* dir = std::getenv("ZORBIT_HEADLOOKS_DIR");
    std::string path = dir && *dir ? std::string(dir) : ::testing::TempDir() + "headlooks";
    std::filesystem::create_directories(path);
    return path;
}

// The weights add up to 1, so white gives 1 and black 0. They are applied to the pixel values as
// read back, without converting them to linear light.
float Luminance(const glm::vec3& c) {
    return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
}

class HeadLookBook : public ::testing::Test {
protected:
    void SetUp() override {
        EngineTest::ResetEngineGlobals();
        Engine::TweenManager::Reset();
        Engine::RenderSettings::Reset();
        RenderTest::UseOffscreenDriverUnlessChosen();
        Engine::WindowOptions options;
        options.width = 1200;
        options.height = 480;
        options.hidden = true;
        options.debugUi = false;
        options.maxFramesPerSecond = 0;
        std::string error;
        window = Engine::Window::Create(options, &error);
        // A fatal failure here skips the test body, but TearDown still runs; its resets then meet
        // null pointers, which is harmless for a unique_ptr.
        ASSERT_NE(window, nullptr) << "cannot create a GL context on this machine: " << error;
        renderer = Engine::GlRenderer::Create(&error);
        ASSERT_NE(renderer, nullptr) << error;
        // The size in pixels can differ from the one requested, so the viewport and the camera
        // both take the size the window reports.
        size = window->DrawableSize();
        renderer->SetViewportSize(size);
        Engine::Camera::SetScreenSize(size);
        scene = std::make_unique<Engine::Scene>();
        Stage();
    }
    void TearDown() override {
        // The order matters: the scene and the renderer go first, while the window's GL context
        // still exists for releasing their GL objects.
        scene.reset();
        renderer.reset();
        window.reset();
        Engine::TweenManager::Reset();
        // The screen size is static and would otherwise carry over into tests that run later in
        // the same process.
        Engine::Camera::SetScreenSize({540, 960});
        EngineTest::ResetEngineGlobals();
    }

    // An empty stage: the camera and the sun.
    void Stage() {
        // Each call replaces the camera and sets `camera` anew, so Aim has to be called again
        // after it, and a HeadView from an earlier AddHead must not be used any more.
        scene->Clear();
        Engine::TweenManager::Reset();
        camera = &scene->CreateGameObject("Camera").AddComponent<Engine::Camera>();
        camera->SetMain(true);
        camera->fieldOfView = 30.0f;
        camera->backgroundColor = {0.62f, 0.8f, 0.95f, 1.0f};
        Engine::Light& sun = scene->CreateGameObject("Sun").AddComponent<Engine::Light>();
        sun.GetTransform().SetEulerAngles({50.0f, 160.0f, 0.0f});
    }

    // A head root with its "View" child, built through a template as the game does.
    Zorbit::HeadView& AddHead(const HeadLook& look, const glm::vec3& at, float thirst, int stage) {
        // The look is captured by value, so the builder does not depend on the caller's object.
        Engine::Template head("Head", [look](Engine::GameObject& root) {
            Engine::GameObject& view =
                root.GetScene().CreateGameObject("View", &root.GetTransform());
            Zorbit::BuildHeadLook(view, look);
        });
        Engine::GameObject& root = scene->Instantiate(head);
        root.GetTransform().SetPosition(at);
        auto& view = *root.GetComponentInChildren<Zorbit::HeadView>();
        // Thirst 1 is parched and 0 content. The zero duration applies the shapes at once, as does
        // SetEvolveStage below, so a single frame is enough before the picture.
        view.UpdateShapes(thirst, 0.0f);
        root.GetComponentInChildren<Zorbit::HeadEvolveSet>()->SetEvolveStage(stage);
        return view;
    }

    // Looking at the heads' faces (they face +z) from in front and a little above.
    void Aim(const glm::vec3& at, float distance) {
        // Height grows with distance, so the view always tilts down by the same angle, about 17
        // degrees (atan 0.3). At distance 6.5 the camera stands 1.95 above the aimed point.
        camera->GetTransform().SetPosition(at + glm::vec3(0.0f, 0.3f * distance, distance));
        camera->GetTransform().LookAt(at);
    }

    // An empty name means the picture is only measured: no file is written and no path printed.
    Engine::PixelImage Shot(const std::string& name) {
        Engine::HeadlessLoop::Step(*scene);
        Engine::SceneRenderer sceneRenderer;
        EXPECT_TRUE(sceneRenderer.Render(*scene, *renderer));
        Engine::PixelImage image;
        // Read before Present, because the content of the back buffer is not defined after a swap.
        EXPECT_TRUE(renderer->ReadPixels(image));
        window->Present();
        if (!name.empty()) {
            const std::string path = OutputDir() + "/" + name + ".png";
            EXPECT_TRUE(image.WritePng(path));
            std::printf("head look: %s\n", path.c_str());
        }
        return image;
    }

    glm::vec3 ColorAt(const Engine::PixelImage& image, const glm::vec3& world) const {
        const glm::vec3 s = camera->WorldToScreenPoint(world);
        const int x = static_cast<int>(s.x), y = image.height - 1 - static_cast<int>(s.y);
        return glm::vec3(image.At(x, y)) / 255.0f;
    }

    // Pixels that differ from `background` by more than a little.
    static std::vector<bool> Silhouette(const Engine::PixelImage& image,
                                        const Engine::PixelImage& background) {
        // One flag per pixel, row by row, so pixel (x, y) is at y * width + x. Measure and the
        // silhouette comparison rely on this layout.
        std::vector<bool> mask(static_cast<std::size_t>(image.width * image.height));
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                const glm::vec3 d = glm::vec3(image.At(x, y)) - glm::vec3(background.At(x, y));
                // Length of the colour difference on the 0 to 255 scale. A change of 12 in all
                // three channels gives about 20.8 and counts; a change of 20 in one channel alone
                // does not. Both images must have the same size.
                mask[static_cast<std::size_t>(y * image.width + x)] = glm::length(d) > 20.0f;
            }
        }
        return mask;
    }

    std::unique_ptr<Engine::Window> window;
    std::unique_ptr<Engine::GlRenderer> renderer;
    std::unique_ptr<Engine::Scene> scene;
    // Owned by the scene and replaced by each Stage call.
    Engine::Camera* camera = nullptr;
    glm::ivec2 size{0};
};

// Same order as the tables in Look; used for file names and failure messages.
const char* kShapeNames[kShapes] = {"round", "tall", "wide", "square", "pear", "horned"};

// Writes 3 stages times 2 thirst values = 6 group pictures and then 6 close-ups. The only checks
// are those in Shot: that drawing, reading back and writing succeed.
TEST_F(HeadLookBook, SixShapesParchedAndContentAtEveryStage) {
    for (int stage = 0; stage <= 2; ++stage) {
        for (float thirst : {1.0f, 0.0f}) {
            Stage();
            // The heads stand 2 apart and centred on the origin: shape 0 at x = 5, shape 5 at x =
            // -5. Seen from the camera, +x is on the left.
            for (int shape = 0; shape < kShapes; ++shape) {
                // Shape 0 on the viewer's left.
                AddHead(Look(shape), {(2.5f - static_cast<float>(shape)) * 2.0f, 0.0f, 0.0f},
                        thirst, stage);
            }
            Aim({0.0f, 0.7f, 0.0f}, 19.0f);
            Shot(std::string(thirst > 0.5f ? "parched" : "content") + "-stage" +
                 std::to_string(stage));
        }
    }
    // Close-ups: the same head parched (viewer's left) and content (right), holding its stage-2
    // weapon.
    for (int shape = 0; shape < kShapes; ++shape) {
        Stage();
        AddHead(Look(shape), {0.8f, 0.0f, 0.0f}, 1.0f, 2);
        AddHead(Look(shape), {-0.8f, 0.0f, 0.0f}, 0.0f, 2);
        Aim({0.0f, 0.65f, 0.0f}, 6.5f);
        Shot(std::string("closeup-") + kShapeNames[shape]);
    }
}

// Per half of the picture (parched head on the left, content on the right): the mean luminance
// of the head's pixels and the number of mouth-dark pixels.
struct HalfStats {
    float luminance = 0.0f;
    // Counted by colour alone, so a few other dark red pixels may be included; the test compares
    // the two heads and expects no exact number.
    int mouthPixels = 0;
    int pixels = 0;
};

HalfStats Measure(const Engine::PixelImage& image, const std::vector<bool>& mask, bool left) {
    HalfStats stats;
    double sum = 0.0;
    // The middle column belongs to the right half, so no pixel is counted twice.
    const int from = left ? 0 : image.width / 2, to = left ? image.width / 2 : image.width;
    for (int y = 0; y < image.height; ++y) {
        for (int x = from; x < to; ++x) {
            if (!mask[static_cast<std::size_t>(y * image.width + x)]) continue;
            const glm::vec3 c = glm::vec3(image.At(x, y)) / 255.0f;
            sum += Luminance(c);
            ++stats.pixels;
            // Picks dark colours with a clear red cast. (0.3, 0.1, 0.1) passes, since 0.3 > 1.6 *
            // 0.1; a dark grey of 0.1 in each channel fails, since 0.1 < 0.16.
            if (c.r < 0.5f && c.g < 0.16f && c.b < 0.2f && c.r > 1.6f * c.g) ++stats.mouthPixels;
        }
    }
    // An empty mask gives 0 and avoids a division by zero; the caller's pixel minimum rejects that
    // case.
    stats.luminance = stats.pixels ? static_cast<float>(sum / stats.pixels) : 0.0f;
    return stats;
}

TEST_F(HeadLookBook, AThirstyFaceIsDarkerAndGapesWhereAContentOneSmiles) {
    Aim({0.0f, 0.65f, 0.0f}, 6.5f);
    // SetUp has already staged the camera and the sun without a head, so this is the plain
    // background for all six shapes.
    const Engine::PixelImage empty = Shot("");
    for (int shape = 0; shape < kShapes; ++shape) {
        SCOPED_TRACE(kShapeNames[shape]);
        Stage();
        // Stage 0 shows no hands, so weapons and their colours cannot change the brightness or the
        // mouth count.
        AddHead(Look(shape), {0.8f, 0.0f, 0.0f}, 1.0f, 0);
        AddHead(Look(shape), {-0.8f, 0.0f, 0.0f}, 0.0f, 0);
        Aim({0.0f, 0.65f, 0.0f}, 6.5f);
        const Engine::PixelImage image = Shot("");
        const std::vector<bool> mask = Silhouette(image, empty);
        const HalfStats parched = Measure(image, mask, true);
        const HalfStats content = Measure(image, mask, false);
        // Guards the comparisons below: with hardly any pixels in a half, for example when a head
        // is out of view, its mean would say nothing.
        ASSERT_GT(parched.pixels, 2000);
        ASSERT_GT(content.pixels, 2000);
        // With a content luminance of 0.6, the parched one must stay below 0.51.
        EXPECT_LT(parched.luminance, content.luminance * 0.85f)
            << "parched " << parched.luminance << ", content " << content.luminance;
        // With 40 dark red pixels on the content head, the parched one needs more than 140. The
        // added 60 keeps the check meaningful when the content head has none.
        EXPECT_GT(parched.mouthPixels, 2 * content.mouthPixels + 60)
            << "parched " << parched.mouthPixels << ", content " << content.mouthPixels;
    }
}

TEST_F(HeadLookBook, NoTwoShapesShareASilhouette) {
    Aim({0.0f, 0.65f, 0.0f}, 6.5f);
    const Engine::PixelImage empty = Shot("");
    std::vector<std::vector<bool>> masks;
    for (int shape = 0; shape < kShapes; ++shape) {
        Stage();
        HeadLook look = Look(shape);
        // One dark grey for skin and accent, far from the light blue background, so the masks
        // differ by outline and not by each shape's own colours.
        look.SkinColor = look.AccentColor = {0.2f, 0.2f, 0.2f, 1.0f};
        // All heads stand at the same place, equally content and without hands, so their masks can
        // be compared pixel by pixel.
        AddHead(look, {0.0f, 0.0f, 0.0f}, 0.0f, 0);
        Aim({0.0f, 0.65f, 0.0f}, 6.5f);
        masks.push_back(Silhouette(Shot(""), empty));
    }
    for (int a = 0; a < kShapes; ++a) {
        // Starting at a + 1 compares each of the 15 pairs once and no shape with itself.
        for (int b = a + 1; b < kShapes; ++b) {
            int differ = 0, either = 0;
            for (std::size_t i = 0; i < masks[0].size(); ++i) {
                // `differ` counts pixels covered by exactly one of the two heads, `either` those
                // covered by at least one. If 20000 are covered in total, more than 2400 must
                // differ; as a share, the limit does not depend on the picture size.
                differ += masks[a][i] != masks[b][i];
                either += masks[a][i] || masks[b][i];
            }
            EXPECT_GT(static_cast<float>(differ), 0.12f * static_cast<float>(either))
                << kShapeNames[a] << " and " << kShapeNames[b] << " differ in " << differ << " of "
                << either << " pixels";
        }
    }
}

}  // namespace
