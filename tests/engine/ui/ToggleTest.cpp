/*
 * Checks that clicks flip a toggle, that its graphic shows the state and that a group limits which
 * toggles may be on. AddToggle builds a box with a check mark and logs each notification; Click
 * taps at an offset from the screen centre and steps frames until the tap is done.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UIFixture.h"

using namespace Engine;

namespace {

class ToggleFixture : public UITest::UIFixture {
protected:
    // The listener keeps a reference to changes, so the vector must outlive every notification.
    Toggle& AddToggle(const std::string& name, glm::vec2 position, std::vector<bool>& changes) {
        Image& box = AddImage(name, position, {80, 80});
        Toggle& toggle = box.GetGameObject().AddComponent<Toggle>();
        Image& check = AddImage(name + "Check", {0, 0}, {60, 60}, &box.GetRectTransform());
        // The check mark lies over the middle of the box; taking it out of hit testing leaves the
        // box as the target.
        check.SetRaycastTarget(false);
        toggle.SetGraphic(&check);
        toggle.OnValueChanged().AddListener([&changes](bool on) { changes.push_back(on); });
        return toggle;
    }
    // The offset is in screen pixels, which equal canvas units at the fixture's 720 x 1280 screen.
    void Click(glm::vec2 canvasOffset) {
        pointer.Tap(Center() + canvasOffset);
        Play();
    }
};

TEST_F(ToggleFixture, ClickFlipsAndShowsTheGraphicOnlyWhenOn) {
    std::vector<bool> changes;
    Toggle& t = AddToggle("t", {0, 0}, changes);
    EXPECT_FALSE(t.GetGraphic()->IsEnabled());
    Click({0, 0});
    EXPECT_TRUE(t.IsOn());
    EXPECT_TRUE(t.GetGraphic()->IsEnabled());
    Click({10, -10});
    EXPECT_FALSE(t.IsOn());
    EXPECT_FALSE(t.GetGraphic()->IsEnabled());
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    // Changes the state silently, so the log stays at two entries.
    t.SetIsOnWithoutNotify(true);
    EXPECT_EQ(changes.size(), 2u);
}

TEST_F(ToggleFixture, GroupKeepsExactlyOneOn) {
    std::vector<bool> a, b;
    Toggle& first = AddToggle("a", {-100, 0}, a);
    Toggle& second = AddToggle("b", {100, 0}, b);
    ToggleGroup& group = Root().GetGameObject().AddComponent<ToggleGroup>();
    first.SetIsOn(true);
    first.SetGroup(&group);
    second.SetGroup(&group);

    Click({100, 0});
    EXPECT_FALSE(first.IsOn());
    EXPECT_TRUE(second.IsOn());
    // The first entry comes from SetIsOn before joining the group, the second from being displaced
    // by the other toggle.
    EXPECT_EQ(a, (std::vector<bool>{true, false}));
    EXPECT_EQ(b, (std::vector<bool>{true}));

    Click({100, 0});  // the last one on cannot be switched off
    EXPECT_TRUE(second.IsOn());

    group.SetAllowSwitchOff(true);
    Click({100, 0});
    // With switching off allowed, the same click that had no effect before leaves the group empty.
    EXPECT_FALSE(group.AnyTogglesOn());
}

}  // namespace
