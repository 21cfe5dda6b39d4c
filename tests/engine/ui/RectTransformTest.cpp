/*
 * Checks how anchors, pivot, anchored position and size delta turn into screen rectangles, first
 * through a table of fixed layouts and then through edits to live objects. Each table row sets up
 * one child of the root canvas, and its four world corners are compared with a rectangle worked
 * out by hand in pixels. The later cases change a parent, the transform or the anchors and read
 * the rectangle again, so they depend on layout reflecting the latest setters. Y grows upwards
 * throughout.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/math/Quaternion.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UIFixture.h"

using namespace Engine;

namespace {

struct CornerCase {
    const char* name;
    glm::ivec2 screen;
    // Anchors and pivot are fractions of the parent and of the rect itself; the last two are in
    // canvas units, so the canvas scale multiplies them before they reach expectedScreen.
    glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expectedScreen;  // in screen pixels
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CornerCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const CornerCase& c, std::ostream* os) {
    *os << c.name;
}

// UIFixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class WorldCorners : public UITest::UIFixture, public testing::WithParamInterface<CornerCase> {};

TEST_P(WorldCorners, MapAnchorsAndPivotToScreenPixels) {
    const CornerCase& c = GetParam();
    SetScreen(c.screen.x, c.screen.y);
    // SetUp created the canvas at 720 x 1280, so a frame runs after the resize and before any
    // corner is read.
    Frames(1);
    RectTransform& r = CreateUIObject(*scene, "r", &Root());
    r.SetAnchors(c.anchorMin, c.anchorMax);
    r.SetPivot(c.pivot);
    r.SetAnchoredPosition(c.anchoredPosition);
    // With stretched anchors the delta is added to the anchored span. In RightHalfOffsetPivot the
    // span is 360 x 1280, so {0, -80} gives 360 x 1200; the pivot sits at x = 720 - 10 = 710 on
    // the right edge, which puts the left edge at 350.
    r.SetSizeDelta(c.sizeDelta);
    const auto corners = r.GetWorldCorners();
    const Rect& e = c.expectedScreen;
    // Corner order is part of the contract: bottom-left, top-left, top-right, bottom-right,
    // clockwise with y up.
    const glm::vec2 expected[4] = {
        {e.XMin(), e.YMin()}, {e.XMin(), e.YMax()}, {e.XMax(), e.YMax()}, {e.XMax(), e.YMin()}};
    for (int i = 0; i < 4; ++i) {
        // The tolerance is needed by the sqrt 2 row, whose scaled sizes have no exact float value.
        EXPECT_NEAR(corners[i].x, expected[i].x, 1e-3f) << "corner " << i;
        EXPECT_NEAR(corners[i].y, expected[i].y, 1e-3f) << "corner " << i;
    }
}

// Canvas units are 720 x 1280; a 1440 x 2560 screen scales them by 2, 1080 x 1920 by 1.5.
// A 1440 x 1280 screen (match 0.5) scales by sqrt 2 and leaves the canvas 1018.23 x 905.10.
INSTANTIATE_TEST_SUITE_P(
    Table, WorldCorners,
    testing::Values(CornerCase{"CentredPoint",
                               {720, 1280},
                               {0.5f, 0.5f},
                               {0.5f, 0.5f},
                               {0.5f, 0.5f},
                               {0, 0},
                               {200, 100},
                               {{260, 590}, {200, 100}}},
                    CornerCase{"CentredPointScaled",
                               {1440, 2560},
                               {0.5f, 0.5f},
                               {0.5f, 0.5f},
                               {0.5f, 0.5f},
                               {10, 20},
                               {200, 100},
                               {{540, 1220}, {400, 200}}},
                    CornerCase{"TopLeftCornerPivot",
                               {1080, 1920},
                               {0, 1},
                               {0, 1},
                               {0, 1},
                               {30, -40},
                               {100, 50},
                               {{45, 1785}, {150, 75}}},
                    CornerCase{"StretchedFull",
                               {1440, 2560},
                               {0, 0},
                               {1, 1},
                               {0.5f, 0.5f},
                               {0, 0},
                               {0, 0},
                               {{0, 0}, {1440, 2560}}},
                    CornerCase{"StretchedWithMargins",
                               {1440, 2560},
                               {0, 0},
                               {1, 1},
                               {0.5f, 0.5f},
                               {0, 0},
                               {-40, -100},
                               {{40, 100}, {1360, 2360}}},
                    CornerCase{"BottomBarStretchedX",
                               {1080, 1920},
                               {0, 0},
                               {1, 0},
                               {0.5f, 0},
                               {0, 20},
                               {-20, 120},
                               {{15, 30}, {1050, 180}}},
                    CornerCase{"RightHalfOffsetPivot",
                               {720, 1280},
                               {0.5f, 0},
                               {1, 1},
                               {1, 0},
                               {-10, 0},
                               {0, -80},
                               {{350, 0}, {360, 1200}}},
                    CornerCase{"WideScreenTopRight",
                               {1440, 1280},
                               {1, 1},
                               {1, 1},
                               {1, 1},
                               {0, 0},
                               {100, 100},
                               {{1440 - 141.42136f, 1280 - 141.42136f}, {141.42136f, 141.42136f}}}),
    [](const testing::TestParamInfo<CornerCase>& p) { return std::string(p.param.name); });

class RectTransformFixture : public UITest::UIFixture {};

TEST_F(RectTransformFixture, ChildrenFollowTheirParentsRectWhenItChanges) {
    RectTransform& panel = MakeRect("panel", {0, 0}, {400, 400});
    RectTransform& child = CreateUIObject(*scene, "child", &panel);
    child.SetAnchors({1, 1}, {1, 1});  // top-right corner of the panel
    child.SetSizeDelta({20, 20});
    // The panel spans 160..560 by 440..840, so its top-right corner is (560, 840), and a 20 x 20
    // child centred there starts 10 lower on both axes.
    EXPECT_EQ(child.ScreenRect(), (Rect{{550, 830}, {20, 20}}));
    panel.SetSizeDelta({200, 100});  // the child is read again, nothing else is called
    EXPECT_EQ(child.ScreenRect(), (Rect{{450, 680}, {20, 20}}));
    SetScreen(1440, 2560);
    Frames(1);
    // At scale 2 the panel's corner moves from (460, 690) to (920, 1380) and the child doubles to
    // 40 x 40, so its minimum is 20 pixels before that corner.
    EXPECT_EQ(child.ScreenRect(), (Rect{{900, 1360}, {40, 40}}));
}

TEST_F(RectTransformFixture, ScaleAndZRotationOfTheTransformApplyToCornersAndHits) {
    RectTransform& r = MakeRect("r", {0, 0}, {200, 100});
    r.GetTransform().SetLocalScale({2, 2, 1});
    // Scaling works about the central pivot: half of 400 x 200 taken from (360, 640) leaves (160,
    // 540).
    EXPECT_EQ(r.ScreenRect(), (Rect{{160, 540}, {400, 200}}));
    EXPECT_EQ(r.GetRect().size, glm::vec2(200, 100));  // layout size is unscaled

    r.GetTransform().SetLocalScale({1, 1, 1});
    r.GetTransform().SetLocalRotation(Quaternion::Euler(0, 0, 90));
    // A quarter turn swaps the sides of the bounding rectangle; the sines and cosines involved are
    // rounded, hence the near comparisons.
    const Rect turned = r.ScreenRect();
    EXPECT_NEAR(turned.size.x, 100.0f, 1e-3f);
    EXPECT_NEAR(turned.size.y, 200.0f, 1e-3f);
    // Turned, the rect reaches 50 pixels sideways and 100 up, so 90 up hits and 90 sideways
    // misses. Unturned, both answers would be the opposite, which shows that hit testing uses the
    // rotation.
    EXPECT_TRUE(r.ContainsScreenPoint({360, 640 + 90}));  // inside only once turned
    EXPECT_FALSE(r.ContainsScreenPoint({360 + 90, 640}));
}

TEST_F(RectTransformFixture, MovingTheTransformDirectlyMovesTheAnchoredPosition) {
    RectTransform& r = MakeRect("r", {10, 20}, {50, 50});
    r.GetTransform().SetLocalPosition({30, 60, 0});  // as a position tween would
    EXPECT_EQ(r.AnchoredPosition(), glm::vec2(30, 60));
    // Re-anchoring keeps the adopted offset from the new anchor point.
    r.SetAnchors({0, 0}, {0, 0});
    // The pivot is now 30 x 60 from the canvas's bottom-left corner, and half of the 50 x 50 size
    // is taken off to reach the minimum.
    EXPECT_EQ(r.ScreenRect().position, glm::vec2(30 - 25, 60 - 25));
}

TEST_F(RectTransformFixture, SetSizeWithCurrentAnchorsAccountsForStretch) {
    RectTransform& panel = MakeRect("panel", {0, 0}, {400, 300});
    RectTransform& r = CreateUIObject(*scene, "r", &panel);
    r.SetAnchors({0.25f, 0}, {0.75f, 1});
    r.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 120);
    r.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 100);
    EXPECT_EQ(r.GetRect().size, glm::vec2(120, 100));
    // The anchors span half of 400 and all of 300, so the deltas are 120 - 200 = -80 and 100 - 300
    // = -200. Storing the requested size itself would give a 320 x 400 rect.
    EXPECT_EQ(r.SizeDelta(), glm::vec2(-80, -200));
}

}  // namespace
