/*
 * Checks that a slider turns pointer positions into values, notifies listeners and moves its fill
 * and handle to match. Build creates the slider under the fixture's root canvas and records each
 * notification in changes. TrackPoint converts a fraction of the track into screen pixels for the
 * scripted pointer, so the same cases work at different canvas scales. Build must run before
 * TrackPoint or any use of the slider.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/Slider.h"
#include "tests/engine/ui/UIFixture.h"

using namespace Engine;

namespace {

// A 400 x 40 slider at the canvas centre with a fill and a handle; the track is the slider.
struct DragCase {
    const char* name;
    glm::ivec2 screen;
    float min, max;
    bool wholeNumbers;
    float startFraction;  // where the press lands along the track, 0..1
    float endFraction;    // where the drag ends (may be outside 0..1)
    // In slider units, after clamping and rounding: -50..50 at 0.9 gives -50 + 0.9 * 100 = 40, and
    // 0..10 in whole numbers at 0.66 gives 6.6, rounded to 7.
    float expected;
};

void PrintTo(const DragCase& c, std::ostream* os) {
    *os << c.name;
}

class SliderDrag : public UITest::UIFixture, public testing::WithParamInterface<DragCase> {
protected:
    void Build() {
        Image& background = AddImage("slider", {0, 0}, {400, 40});
        slider = &background.GetGameObject().AddComponent<Slider>();
        fill = &MakeRect("fill", {0, 0}, {0, 0}, &background.GetRectTransform());
        // The fill starts with zero size and is stretched over its parent, so its anchors alone
        // decide how much of the track it covers.
        fill->Stretch();
        handle = &MakeRect("handle", {0, 0}, {20, 40}, &background.GetRectTransform());
        slider->SetFillRect(fill);
        slider->SetHandleRect(handle);
        slider->OnValueChanged().AddListener([this](float v) { changes.push_back(v); });
    }
    // Reads the current screen rectangle on each call, so points match the present canvas scale.
    // Fractions outside 0..1 give points beyond the ends.
    glm::vec2 TrackPoint(float fraction) {
        const Rect r = slider->GetGameObject().GetComponent<RectTransform>()->ScreenRect();
        return {r.XMin() + r.size.x * fraction, r.Center().y};
    }

    // These point at objects living in the fixture's scene and stay null until Build runs.
    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    RectTransform* handle = nullptr;
    std::vector<float> changes;
};

TEST_P(SliderDrag, ValueFollowsThePointer) {
    const DragCase& c = GetParam();
    SetScreen(c.screen.x, c.screen.y);
    Frames(1);
    Build();
    slider->SetRange(c.min, c.max);
    slider->SetWholeNumbers(c.wholeNumbers);
    slider->SetValueWithoutNotify(c.min);
    // Drops whatever the setup calls may have notified, leaving only changes caused by the drag.
    changes.clear();

    pointer.Press(TrackPoint(c.startFraction)).DragTo(TrackPoint(c.endFraction), 4);
    // Covers the press and the four drag steps, so the checks below run with the pointer still
    // down.
    Frames(5);
    EXPECT_NEAR(slider->Value(), c.expected, 1e-4f);
    ASSERT_FALSE(changes.empty());
    // The last notification must carry the final value, already clamped and rounded.
    EXPECT_NEAR(changes.back(), c.expected, 1e-4f);
    // Visuals: the fill spans 0..n, the handle sits at n.
    const float n = slider->NormalizedValue();
    EXPECT_NEAR(fill->AnchorMax().x, n, 1e-5f);
    EXPECT_NEAR(fill->AnchorMin().x, 0.0f, 1e-5f);
    EXPECT_NEAR(handle->AnchorMin().x, n, 1e-5f);
    // Compares pixels instead of fractions, hence the looser tolerance.
    EXPECT_NEAR(handle->ScreenRect().Center().x, TrackPoint(n).x, 1e-2f);
    pointer.Release();
    Play();
}

INSTANTIATE_TEST_SUITE_P(
    Table, SliderDrag,
    testing::Values(DragCase{"FollowsWithinRange", {720, 1280}, 0, 1, false, 0.25f, 0.75f, 0.75f},
                    DragCase{"ScaledCanvas", {1440, 2560}, 0, 1, false, 0.1f, 0.6f, 0.6f},
                    DragCase{"CustomRange", {720, 1280}, -50, 50, false, 0.5f, 0.9f, 40.0f},
                    DragCase{"ClampedPastTheEnd", {720, 1280}, 0, 1, false, 0.5f, 1.8f, 1.0f},
                    DragCase{"ClampedBeforeTheStart", {720, 1280}, 2, 4, false, 0.5f, -0.5f, 2.0f},
                    DragCase{"WholeNumbersRoundDown", {720, 1280}, 0, 10, true, 0.5f, 0.33f, 3.0f},
                    DragCase{"WholeNumbersRoundUp", {720, 1280}, 0, 10, true, 0.5f, 0.66f, 7.0f}),
    [](const testing::TestParamInfo<DragCase>& p) { return std::string(p.param.name); });

// Reuses Build and TrackPoint for plain TEST_F cases under a separate suite name. GetParam must
// not be called in them, as they have no parameter.
class SliderFixture : public SliderDrag {};

TEST_F(SliderFixture, PressAloneSetsTheValueAndNotifiesOnlyOnChange) {
    Build();
    pointer.Press(TrackPoint(0.5f));
    Frames(1);
    EXPECT_NEAR(slider->Value(), 0.5f, 1e-4f);
    // The press itself notifies once, without any drag.
    EXPECT_EQ(changes.size(), 1u);
    pointer.Wait(3);  // holding still changes nothing
    Frames(3);
    EXPECT_EQ(changes.size(), 1u);
    // Setting the value it already holds does not notify again.
    slider->SetValue(0.5f);
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(SliderFixture, NonInteractableSliderIgnoresDrags) {
    Build();
    slider->SetInteractable(false);
    pointer.Press(TrackPoint(0.2f)).DragTo(TrackPoint(0.9f), 3).Release();
    Play();
    EXPECT_EQ(slider->Value(), 0.0f);
    // Neither the press nor the drag gets through, so the value keeps its initial 0 and no
    // listener runs.
    EXPECT_TRUE(changes.empty());
}

}  // namespace
