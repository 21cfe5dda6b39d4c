/*
 * Checks how a button's look follows its state and in which order graphics are collected for
 * drawing. Scripted pointer input is stepped frame by frame through the event system, after which
 * the state, tint or scale is read back. The draw order case needs no input and only compares
 * object names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIDrawList.h"
#include "tests/engine/ui/UIFixture.h"

using namespace Engine;

namespace {

class SelectableFixture : public UITest::UIFixture {};

TEST_F(SelectableFixture, TintFollowsPressReleaseAndGroupInteractivity) {
    int clicks = 0;
    Button& button = AddButton("b", {0, 0}, {200, 100}, clicks);
    Image& image = *button.GetGameObject().GetComponent<Image>();
    const Selectable::ColorBlock colors = button.Colors();
    pointer.Press(Center());
    Frames(1);
    EXPECT_EQ(button.CurrentState(), Selectable::State::Pressed);
    EXPECT_EQ(image.TransitionTint(), colors.pressed);
    EXPECT_EQ(image.FinalColor(), colors.pressed);  // white image: the tint is the colour
    // The drag ends 400 pixels above the centre of a button only 50 pixels high on either side,
    // while the pointer is still held down.
    pointer.DragTo(Center() + glm::vec2(0, 400), 1);
    Frames(1);
    EXPECT_EQ(button.CurrentState(), Selectable::State::Normal) << "pressed but not over it";
    pointer.Release();
    // Steps frames until the release has been played, plus one more for the button to react.
    Play();
    EXPECT_EQ(image.TransitionTint(), colors.normal);

    // A group turned non-interactable later is picked up within a frame.
    auto& group = button.GetGameObject().AddComponent<CanvasGroup>();
    group.SetInteractable(false);
    Frames(2);
    EXPECT_EQ(button.CurrentState(), Selectable::State::Disabled);
    EXPECT_EQ(image.TransitionTint(), colors.disabled);
}

TEST_F(SelectableFixture, ScaleTransitionShrinksWhilePressedAndRestores) {
    int clicks = 0;
    Button& button = AddButton("b", {0, 0}, {200, 100}, clicks);
    button.SetTransition(Selectable::Transition::Scale);
    button.GetTransform().SetLocalScale({2, 2, 1});
    pointer.Press(Center());
    Frames(1);
    // The pressed factor of 0.95 multiplies the scale the object already had, z included: 2
    // becomes 1.9 and 1 becomes 0.95.
    EXPECT_EQ(button.GetTransform().LocalScale(), glm::vec3(1.9f, 1.9f, 0.95f));
    pointer.Release();
    Play();
    // The release brings back the object's own scale of 2, not a default of 1.
    EXPECT_EQ(button.GetTransform().LocalScale(), glm::vec3(2, 2, 1));
    EXPECT_EQ(clicks, 1);
}

// Reduces draw items to object names, so that an order mismatch prints readably.
std::vector<std::string> Names(const std::vector<UIDrawItem>& items) {
    std::vector<std::string> names;
    for (const UIDrawItem& item : items) names.push_back(item.graphic->GetGameObject().GetName());
    return names;
}

// Children come right after their parent, so a1 precedes its parent's sibling b. The disabled
// image is left out.
TEST_F(SelectableFixture, DrawListIsCanvasOrderThenHierarchyDepthFirst) {
    Image& a = AddImage("a", {0, 0}, {10, 10});
    AddImage("a1", {0, 0}, {10, 10}, &a.GetRectTransform());
    AddImage("b", {0, 0}, {10, 10});
    Canvas& low = CreateCanvas(*scene, "low");
    // A negative order puts this canvas before the root one although it was created later.
    low.SetSortOrder(-1);
    AddImage("under", {0, 0}, {10, 10}, &low.GetRectTransform());
    Image& hidden = AddImage("hidden", {0, 0}, {10, 10});
    hidden.SetEnabled(false);
    // A nested canvas with a higher order leaves its parent's list and draws above it.
    RectTransform& nestedRoot = MakeRect("nested", {0, 0}, {10, 10});
    nestedRoot.GetGameObject().AddComponent<Canvas>().SetSortOrder(3);
    // Popup is created before c, yet is expected after it, because the nested canvas's order of 3
    // outranks its place in the hierarchy.
    AddImage("popup", {0, 0}, {10, 10}, &nestedRoot);
    AddImage("c", {0, 0}, {10, 10});
    EXPECT_EQ(Names(UIDrawList::Collect(*scene)),
              (std::vector<std::string>{"under", "a", "a1", "b", "c", "popup"}));
}

}  // namespace
