#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UIFixture.h"

using namespace Engine;

namespace {

// Rects in the group's local space (origin at the group's pivot, here its centre), written
// as left, bottom, width, height so rows read like a drawing.
using Rects = std::vector<Rect>;

class LayoutFixture : public UITest::UIFixture {
protected:
    // A 400 x 300 panel at the canvas centre with `sizes.size()` children of the given sizes.
    RectTransform& Panel(const std::vector<glm::vec2>& sizes) {
        RectTransform& panel = MakeRect("panel", {0, 0}, {400, 300});
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            children.push_back(&MakeRect("c" + std::to_string(i), {0, 0}, sizes[i], &panel));
        }
        return panel;
    }
    // Each child's rect in the panel's local space.
    Rects Placed() const {
        Rects out;
        for (const RectTransform* c : children) {
            const glm::vec2 at(c->GetTransform().LocalPosition());
            const Rect local = c->GetRect();
            out.push_back({at + local.position, local.size});
        }
        return out;
    }

    std::vector<RectTransform*> children;
};

void ExpectRects(const Rects& actual, const Rects& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].position.x, expected[i].position.x, 1e-3f) << "child " << i;
        EXPECT_NEAR(actual[i].position.y, expected[i].position.y, 1e-3f) << "child " << i;
        EXPECT_NEAR(actual[i].size.x, expected[i].size.x, 1e-3f) << "child " << i;
        EXPECT_NEAR(actual[i].size.y, expected[i].size.y, 1e-3f) << "child " << i;
    }
}

struct HVCase {
    const char* name;
    bool vertical;
    RectOffset padding;
    float spacing;
    TextAnchor alignment;
    bool controlWidth, controlHeight, expandWidth, expandHeight;
    Rects expected;  // panel is 400 x 300, so local x runs -200..200 and y -150..150
};

void PrintTo(const HVCase& c, std::ostream* os) {
    *os << c.name;
}

class HorizontalOrVertical : public LayoutFixture, public testing::WithParamInterface<HVCase> {};

// Children are 50 x 40 and 80 x 60; with control on, a LayoutElement gives the first
// preferred 100 x 50 (flexible 0) and the second min 30 x 30, preferred 60 x 20.
TEST_P(HorizontalOrVertical, PlacesChildrenInsidePaddingWithSpacing) {
    const HVCase& c = GetParam();
    RectTransform& panel = Panel({{50, 40}, {80, 60}});
    auto& e0 = children[0]->GetGameObject().AddComponent<LayoutElement>();
    e0.SetPreferredWidth(100);
    e0.SetPreferredHeight(50);
    auto& e1 = children[1]->GetGameObject().AddComponent<LayoutElement>();
    e1.SetMinWidth(30);
    e1.SetMinHeight(30);
    e1.SetPreferredWidth(60);
    e1.SetPreferredHeight(20);
    HorizontalOrVerticalLayoutGroup* group =
        c.vertical ? static_cast<HorizontalOrVerticalLayoutGroup*>(
                         &panel.GetGameObject().AddComponent<VerticalLayoutGroup>())
                   : &panel.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    group->SetPadding(c.padding);
    group->SetSpacing(c.spacing);
    group->SetChildAlignment(c.alignment);
    group->SetChildControlWidth(c.controlWidth);
    group->SetChildControlHeight(c.controlHeight);
    group->SetChildForceExpandWidth(c.expandWidth);
    group->SetChildForceExpandHeight(c.expandHeight);
    Frames(1);
    ExpectRects(Placed(), c.expected);
}

const RectOffset kPad{10, 20, 30, 40};  // left, right, top, bottom

INSTANTIATE_TEST_SUITE_P(
    Table, HorizontalOrVertical,
    testing::Values(
        // Fixed sizes, no expansion: packed from the upper left, padding then spacing.
        HVCase{"RowUpperLeft",
               false,
               kPad,
               5,
               TextAnchor::UpperLeft,
               false,
               false,
               false,
               false,
               {{{-190, 80}, {50, 40}}, {{-135, 60}, {80, 60}}}},
        // Centred: the 135-wide block sits mid-way in the inner width -190..180; each child is
        // centred in the inner height -110..120 by itself.
        HVCase{"RowMiddleCenter",
               false,
               kPad,
               5,
               TextAnchor::MiddleCenter,
               false,
               false,
               false,
               false,
               {{{-72.5f, -15}, {50, 40}}, {{-17.5f, -25}, {80, 60}}}},
        // Force expand without control: the 235 surplus (400 - 165) widens both cells by 117.5;
        // each child is aligned in its cell (left here), sizes untouched.
        HVCase{"RowExpandedCells",
               false,
               kPad,
               5,
               TextAnchor::UpperLeft,
               false,
               false,
               true,
               false,
               {{{-190, 80}, {50, 40}}, {{-17.5f, 60}, {80, 60}}}},
        // Control width and height: preferred sizes; height across fills up to preferred only.
        HVCase{"RowControlled",
               false,
               kPad,
               5,
               TextAnchor::UpperLeft,
               true,
               true,
               false,
               false,
               {{{-190, 70}, {100, 50}}, {{-85, 90}, {60, 30}}}},
        // Control and expand: the 205 surplus (400 - 195) splits evenly; heights fill 230.
        HVCase{"RowControlledExpanded",
               false,
               kPad,
               5,
               TextAnchor::UpperLeft,
               true,
               true,
               true,
               true,
               {{{-190, -110}, {202.5f, 230}}, {{17.5f, -110}, {162.5f, 230}}}},
        HVCase{"ColumnUpperLeft",
               true,
               kPad,
               5,
               TextAnchor::UpperLeft,
               false,
               false,
               false,
               false,
               {{{-190, 80}, {50, 40}}, {{-190, 15}, {80, 60}}}},
        HVCase{"ColumnLowerRight",
               true,
               kPad,
               5,
               TextAnchor::LowerRight,
               false,
               false,
               false,
               false,
               {{{130, -45}, {50, 40}}, {{100, -110}, {80, 60}}}}),
    [](const testing::TestParamInfo<HVCase>& p) { return std::string(p.param.name); });

class LayoutRebuild : public LayoutFixture {};

TEST_F(LayoutRebuild, RunsOnlyWhenSomethingChanged) {
    RectTransform& panel = Panel({{50, 40}, {80, 60}});
    auto& group = panel.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    group.SetChildForceExpandWidth(false);
    Frames(3);
    const long long settled = LayoutRebuilder::RebuildCount();
    Frames(10);
    EXPECT_EQ(LayoutRebuilder::RebuildCount(), settled) << "idle frames must not lay out";

    group.SetSpacing(20);
    Frames(1);
    EXPECT_EQ(LayoutRebuilder::RebuildCount(), settled + 1);
    EXPECT_NEAR(Placed()[1].position.x, -200 + 50 + 20, 1e-3f);

    // Adding a child and deactivating one are noticed without any call.
    RectTransform& extra = MakeRect("extra", {0, 0}, {10, 10}, &panel);
    children.push_back(&extra);
    Frames(2);
    EXPECT_NEAR(Placed()[2].position.x, -200 + 50 + 20 + 80 + 20, 1e-3f);
    children[1]->GetGameObject().SetActive(false);
    Frames(2);
    EXPECT_NEAR(Placed()[2].position.x, -200 + 50 + 20, 1e-3f);
    const long long afterChanges = LayoutRebuilder::RebuildCount();
    Frames(5);
    EXPECT_EQ(LayoutRebuilder::RebuildCount(), afterChanges);
}

TEST_F(LayoutRebuild, ForceRebuildLaysOutAtOnce) {
    RectTransform& panel = Panel({{50, 40}, {80, 60}});
    auto& group = panel.GetGameObject().AddComponent<VerticalLayoutGroup>();
    group.SetChildForceExpandHeight(false);
    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    EXPECT_NEAR(Placed()[1].position.y, 150 - 40 - 60, 1e-3f);
}

TEST_F(LayoutRebuild, GridFillsRowsAndFitterWrapsTheContent) {
    RectTransform& panel = Panel({{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}});
    auto& grid = panel.GetGameObject().AddComponent<GridLayoutGroup>();
    grid.SetCellSize({100, 50});
    grid.SetSpacing({10, 5});
    grid.SetPadding({5, 5, 5, 5});
    grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(2);
    auto& fitter = panel.GetGameObject().AddComponent<ContentSizeFitter>();
    fitter.SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Frames(1);
    // Two columns of 100 and three rows of 50: 5 + 100 + 10 + 100 + 5 by 5 + 3*50 + 2*5 + 5.
    EXPECT_EQ(panel.GetRect().size, glm::vec2(220, 170));
    const Rects placed = Placed();  // local: x -110..110, y -85..85
    ExpectRects({placed[0], placed[1], placed[4]},
                {{{-105, 30}, {100, 50}}, {{5, 30}, {100, 50}}, {{-105, -80}, {100, 50}}});
}

TEST_F(LayoutRebuild, TextChangeResizesAFittedColumn) {
    RectTransform& panel = MakeRect("panel", {0, 0}, {300, 10});
    auto& column = panel.GetGameObject().AddComponent<VerticalLayoutGroup>();
    column.SetChildControlWidth(true);
    column.SetChildControlHeight(true);
    column.SetChildForceExpandHeight(false);
    panel.GetGameObject().AddComponent<ContentSizeFitter>().SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    Text& label = MakeRect("label", {0, 0}, {10, 10}, &panel).GetGameObject().AddComponent<Text>();
    label.SetFontSize(20);  // 10 per character, 24 per line with the headless measurer
    label.SetText("short");
    Frames(1);
    EXPECT_FLOAT_EQ(panel.GetRect().size.y, 24.0f);
    // 40 characters wrap at the 300 width into two lines.
    label.SetText("twenty characters ab twenty characters ab");
    Frames(1);
    EXPECT_FLOAT_EQ(label.GetRectTransform().GetRect().size.x, 300.0f);
    EXPECT_FLOAT_EQ(panel.GetRect().size.y, 48.0f);
}

}  // namespace
