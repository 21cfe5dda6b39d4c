/*
 * Checks the geometry and colour an image produces, without rendering anything. Filled images are
 * compared by mesh area and bounding box over a table of methods, origins and directions. Further
 * tests cover nine-patch slicing, aspect-preserving placement and alpha inherited from canvas
 * groups. Most read results straight after the setters, with no frame run in between.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UIFixture.h"

using namespace Engine;

namespace {

struct FillCase {
    const char* name;
    Image::FillMethod method;
    // The meaning depends on the method: horizontal uses 0 for left and 1 for right, vertical 0
    // for bottom and 1 for top, and radial 0 for bottom, 1 for right and 2 for top.
    int origin;
    bool clockwise;
    float amount;
    Rect bounds;  // of the mesh, in the 200 x 100 rect's local space (-100..100, -50..50)
};

void PrintTo(const FillCase& c, std::ostream* os) {
    *os << c.name;
}

class ImageFill : public UITest::UIFixture, public testing::WithParamInterface<FillCase> {};

// Starts from an inverted box so the first vertex sets both corners. An empty mesh would leave it
// inverted, with a size of about -2e9, so callers must rule that out first.
Rect Bounds(const UIMesh& mesh) {
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (const UIVertex& v : mesh.vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    return {lo, hi - lo};
}

// The filled area is the fill amount of the rect for every method (for radial fills at the
// eighths, where the swept wedge ends on a corner or an edge midpoint), and lies where the
// origin and direction put it.
TEST_P(ImageFill, CoversTheFilledPartOfTheRect) {
    const FillCase& c = GetParam();
    Image& image = AddImage("i", {0, 0}, {200, 100});
    image.SetType(Image::Type::Filled);
    image.SetFillMethod(c.method);
    image.SetFillOrigin(c.origin);
    image.SetFillClockwise(c.clockwise);
    image.SetFillAmount(c.amount);
    const UIMesh mesh = image.BuildMesh();
    // Area alone cannot tell left from right, and bounds alone cannot tell a wedge from its box,
    // so both are checked. The radial eighth is a triangle of 100 * 50 / 2 = 2500, which is 0.125
    // of 20000, although its box covers 5000.
    EXPECT_NEAR(mesh.Area(), 200.0f * 100.0f * c.amount, 1e-2f);
    if (c.amount == 0.0f) {
        EXPECT_TRUE(mesh.vertices.empty());
        return;
    }
    const Rect b = Bounds(mesh);
    EXPECT_NEAR(b.XMin(), c.bounds.XMin(), 1e-3f);
    EXPECT_NEAR(b.YMin(), c.bounds.YMin(), 1e-3f);
    EXPECT_NEAR(b.XMax(), c.bounds.XMax(), 1e-3f);
    EXPECT_NEAR(b.YMax(), c.bounds.YMax(), 1e-3f);
}

using M = Image::FillMethod;
// Clockwise from the right edge runs down through the bottom, so the radial half starting there is
// the lower half of the rect. Clockwise from the bottom runs left, which puts the eighth in the
// lower-left quadrant.
INSTANTIATE_TEST_SUITE_P(
    Table, ImageFill,
    testing::Values(
        FillCase{"HorizontalFromLeft", M::Horizontal, 0, true, 0.3f, {{-100, -50}, {60, 100}}},
        FillCase{"HorizontalFromRight", M::Horizontal, 1, true, 0.3f, {{40, -50}, {60, 100}}},
        FillCase{"VerticalFromBottom", M::Vertical, 0, true, 0.25f, {{-100, -50}, {200, 25}}},
        FillCase{"VerticalFromTop", M::Vertical, 1, true, 0.25f, {{-100, 25}, {200, 25}}},
        FillCase{"Empty", M::Horizontal, 0, true, 0.0f, {}},
        // From the top, clockwise: the first quarter is the top-right quadrant.
        FillCase{"RadialQuarterTopClockwise", M::Radial360, 2, true, 0.25f, {{0, 0}, {100, 50}}},
        FillCase{"RadialQuarterTopCounter", M::Radial360, 2, false, 0.25f, {{-100, 0}, {100, 50}}},
        FillCase{"RadialEighthBottom", M::Radial360, 0, true, 0.125f, {{-100, -50}, {100, 50}}},
        FillCase{"RadialHalfRight", M::Radial360, 1, true, 0.5f, {{-100, -50}, {200, 50}}},
        FillCase{"RadialFull", M::Radial360, 0, true, 1.0f, {{-100, -50}, {200, 100}}}),
    [](const testing::TestParamInfo<FillCase>& p) { return std::string(p.param.name); });

class ImageFixture : public UITest::UIFixture {};

TEST_F(ImageFixture, SlicedKeepsBordersAndShrinksThemWhenTooLarge) {
    Image& image = AddImage("i", {0, 0}, {200, 100});
    Sprite sprite;
    sprite.size = {64, 64};
    sprite.border = {16, 8, 16, 8};
    image.SetSprite(sprite);
    image.SetType(Image::Type::Sliced);
    UIMesh mesh = image.BuildMesh();
    // Nine patches with four vertices each, none shared; index 0 and index 2 are opposite corners
    // of the first patch.
    ASSERT_EQ(mesh.vertices.size(), 9u * 4u);
    // The bottom-left patch is the border's size and maps to the sprite's corner.
    EXPECT_EQ(mesh.vertices[0].position, glm::vec2(-100, -50));
    EXPECT_EQ(mesh.vertices[2].position, glm::vec2(-84, -42));
    // The border as a fraction of the sprite: 16/64 = 0.25 across and 8/64 = 0.125 up.
    EXPECT_EQ(mesh.vertices[2].uv, glm::vec2(0.25f, 0.125f));
    EXPECT_NEAR(mesh.Area(), 200.0f * 100.0f, 1e-2f);

    image.GetRectTransform().SetSizeDelta({20, 100});  // left + right borders are 32 > 20
    mesh = image.BuildMesh();
    // The rect starts at x = -10 and each 16-unit border scales by 20/32 to 10, so the left patch
    // ends at 0, where the right one begins. The middle column has no width left, yet the area
    // still equals the whole rect.
    EXPECT_EQ(mesh.vertices[2].position.x, -10.0f + 10.0f) << "borders shrink to 10 each";
    EXPECT_NEAR(mesh.Area(), 20.0f * 100.0f, 1e-2f);
}

TEST_F(ImageFixture, PreserveAspectFitsTheSpriteInsideTheRect) {
    Image& image = AddImage("i", {0, 0}, {200, 100});
    Sprite sprite;
    sprite.size = {50, 50};
    image.SetSprite(sprite);
    image.SetPreserveAspect(true);
    // The 50 x 50 sprite can grow by 4 across but only by 2 up, so the smaller factor wins and
    // gives 100 x 100.
    EXPECT_EQ(image.DrawRect(), (Rect{{-50, -50}, {100, 100}}));
    // The rect now spans 0 to 200 in local x. With the pivot at its left edge, all 100 units of
    // spare width fall on the right; centring would have started the sprite at 50.
    image.GetRectTransform().SetPivot({0, 0.5f});  // placed by the pivot
    EXPECT_EQ(image.DrawRect(), (Rect{{0, -50}, {100, 100}}));
}

TEST_F(ImageFixture, FinalColorMultipliesGroupAlphaDownTheTree) {
    RectTransform& panel = MakeRect("panel", {0, 0}, {300, 300});
    auto& outer = panel.GetGameObject().AddComponent<CanvasGroup>();
    outer.SetAlpha(0.5f);
    RectTransform& inner = MakeRect("inner", {0, 0}, {100, 100}, &panel);
    inner.GetGameObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    Image& image = AddImage("i", {0, 0}, {50, 50}, &inner);
    image.SetColor({1, 0.5f, 1, 0.8f});
    // Both groups apply: 0.8 * 0.5 * 0.5 = 0.2. Group alpha leaves the colour channels alone, so
    // green stays 0.5.
    EXPECT_FLOAT_EQ(image.FinalColor().a, 0.8f * 0.25f);
    EXPECT_FLOAT_EQ(image.FinalColor().g, 0.5f);
    inner.GetGameObject().GetComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(image.FinalColor().a, 0.8f * 0.5f);
    outer.SetEnabled(false);
    // The flag is cleared again so that the outer group would count if enabled; the unchanged 0.4
    // then shows that a disabled group adds no factor.
    inner.GetGameObject().GetComponent<CanvasGroup>()->SetIgnoreParentGroups(false);
    EXPECT_FLOAT_EQ(image.FinalColor().a, 0.8f * 0.5f);
}

}  // namespace
