/*
 * Checks how a safe-area rectangle in screen pixels becomes anchors for a fitted area and its two
 * bars. The fixture builds a new scene for each test that uses it; the tests write a rectangle
 * into the static SafeArea state, trigger fitting with Apply or by running headless frames, then
 * read the anchors back. SafeArea outlives any scene, so it is reset before and after those tests.
 * The last test uses SafeArea alone, without a scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/host/HeadlessLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIObject.h"
#include "framework/safearea/SafeArea.h"
#include "framework/safearea/SafeAreaUI.h"
#include "tests/engine/core/Journal.h"

namespace {

constexpr glm::vec2 kScreen{1000.0f, 2000.0f};

// A root canvas on a 1000 x 2000 screen holding the fitted area and its two bars, all built
// with zero offsets, as the main canvas does.
class SafeAreaUITest : public ::testing::Test {
protected:
    void SetUp() override {
        EngineTest::ResetEngineGlobals();
        DEZ::SafeArea::Reset();
        scene = std::make_unique<Engine::Scene>();
        canvas = &Engine::CreateCanvas(*scene, "Canvas");
        canvas->SetScreenSize(kScreen);
        Engine::RectTransform& root = canvas->GetRectTransform();
        // These are raw pointers to objects held by the scene, so they are valid until TearDown
        // resets it.
        area = &Full(root, "SafeArea");
        top = &Full(root, "Top");
        bottom = &Full(root, "Bottom");
        fitter = &area->GetGameObject().AddComponent<DEZ::SafeAreaUI>();
        // The order matters: the first part is placed above the area and the second below it.
        fitter->SetParts({top, bottom});
    }
    void TearDown() override {
        // The scene goes first, so its objects are destroyed before the global state is reset
        // under them.
        scene.reset();
        DEZ::SafeArea::Reset();
        EngineTest::ResetEngineGlobals();
    }

    Engine::RectTransform& Full(Engine::RectTransform& parent, const char* name) {
        Engine::RectTransform& r = Engine::CreateUIObject(*scene, name, &parent);
        r.Stretch();
        return r;
    }
    void Frames(int n) { Engine::HeadlessLoop::RunFrames(*scene, n); }

    std::unique_ptr<Engine::Scene> scene;
    Engine::Canvas* canvas = nullptr;
    Engine::RectTransform* area = nullptr;
    Engine::RectTransform* top = nullptr;
    Engine::RectTransform* bottom = nullptr;
    DEZ::SafeAreaUI* fitter = nullptr;
};

// Compares within a tolerance because anchors are float quotients of pixels and screen size.
void ExpectAnchors(const Engine::RectTransform& r, glm::vec2 min, glm::vec2 max) {
    EXPECT_NEAR(r.AnchorMin().x, min.x, 1e-5f);
    EXPECT_NEAR(r.AnchorMin().y, min.y, 1e-5f);
    EXPECT_NEAR(r.AnchorMax().x, max.x, 1e-5f);
    EXPECT_NEAR(r.AnchorMax().y, max.y, 1e-5f);
}

TEST_F(SafeAreaUITest, AnchorsFollowTheSafeAreaWithTheLeftEdgeAtZero) {
    struct Case {
        const char* name;
        std::optional<Engine::Rect> safe;  // none: the host set nothing (desktop)
        glm::vec2 min, max;                // the area's anchors
    };
    // Rect holds position and size, and anchors are edges divided by the screen. For the notch
    // case, 68 / 2000 = 0.034 and (68 + 1860) / 2000 = 0.964. With both sides inset, the left 60
    // is dropped but the right edge stays at (60 + 880) / 1000 = 0.94, not 0.88.
    const Case cases[] = {
        {"desktop: the whole screen", std::nullopt, {0, 0}, {1, 1}},
        {"notch and home bar", Engine::Rect{{0, 68}, {1000, 1860}}, {0, 0.034f}, {1, 0.964f}},
        {"left inset only", Engine::Rect{{100, 0}, {900, 2000}}, {0, 0}, {1, 1}},
        {"right inset only", Engine::Rect{{0, 0}, {880, 2000}}, {0, 0}, {0.88f, 1}},
        {"both sides: the right edge stays",
         Engine::Rect{{60, 40}, {880, 1900}},
         {0, 0.02f},
         {0.94f, 0.97f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.safe) {
            DEZ::SafeArea::Set(*c.safe);
        } else {
            DEZ::SafeArea::Reset();
        }
        fitter->Apply();
        ExpectAnchors(*area, c.min, c.max);
        // The bars take the full width even when the area is inset on the right. For the notch
        // case the top bar spans 0.964 to 1, which is 72 pixels.
        ExpectAnchors(*top, {0, c.max.y}, {1, 1});
        ExpectAnchors(*bottom, {0, 0}, {1, c.min.y});
        // With zero offsets the three rects tile the screen's height without a gap.
        EXPECT_NEAR(area->ScreenRect().XMin(), 0.0f, 1e-3f) << "the left edge stays at x = 0";
        EXPECT_NEAR(bottom->ScreenRect().YMax(), area->ScreenRect().YMin(), 1e-3f);
        EXPECT_NEAR(top->ScreenRect().YMin(), area->ScreenRect().YMax(), 1e-3f);
    }
}

TEST_F(SafeAreaUITest, FitsOneFrameAfterStartAndNotBefore) {
    DEZ::SafeArea::Set({{0, 100}, {1000, 1800}});
    Frames(1);  // Start runs in this frame
    ExpectAnchors(*area, {0, 0}, {1, 1});
    // The second frame fits: 100 / 2000 = 0.05 and 1900 / 2000 = 0.95.
    Frames(1);
    ExpectAnchors(*area, {0, 0.05f}, {1, 0.95f});
    // Fitted once: a later change waits for the host's Apply.
    DEZ::SafeArea::Set({{0, 0}, {1000, 2000}});
    Frames(3);
    ExpectAnchors(*area, {0, 0.05f}, {1, 0.95f});
}

TEST_F(SafeAreaUITest, AMissingBarIsSkipped) {
    fitter->SetParts({nullptr, bottom});
    DEZ::SafeArea::Set({{0, 100}, {1000, 1700}});
    fitter->Apply();
    ExpectAnchors(*area, {0, 0.05f}, {1, 0.9f});
    ExpectAnchors(*bottom, {0, 0}, {1, 0.05f});
    // Still the stretched anchors from SetUp; a fitted top bar would start at y = 0.9.
    ExpectAnchors(*top, {0, 0}, {1, 1});
}

TEST(SafeAreaTest, IsTheWholeScreenUntilTheHostSetsIt) {
    DEZ::SafeArea::Reset();
    EXPECT_FALSE(DEZ::SafeArea::IsSet());
    EXPECT_EQ(DEZ::SafeArea::Get({640, 480}), (Engine::Rect{{0, 0}, {640, 480}}));
    DEZ::SafeArea::Set({{0, 30}, {640, 420}});
    EXPECT_TRUE(DEZ::SafeArea::IsSet());
    EXPECT_EQ(DEZ::SafeArea::Get({640, 480}), (Engine::Rect{{0, 30}, {640, 420}}));
    DEZ::SafeArea::Reset();
    // A different size from the first call shows that the fallback comes from the argument and is
    // not remembered.
    EXPECT_EQ(DEZ::SafeArea::Get({800, 600}), (Engine::Rect{{0, 0}, {800, 600}}));
}

}  // namespace
