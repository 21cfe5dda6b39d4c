// The sweat drop: it drips while the factor is above 0.5, stops for good after the drop on its
// way once the factor is 0.5 or lower, and a disabled view ends its drop at once.

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/heads/view/HeadWaterDropView.h"
#include "tests/game/heads/view/HeadViewFixture.h"

namespace {

using Zorbit::HeadWaterDropView;

class WaterDrop : public HeadViewTest::HeadViewFixture {
protected:
    // The holder stays inactive while the component is added and its fields are filled, and is
    // switched on last. Enabling is what starts the dripping, so the view must find its heights,
    // places, drop and factor already set at that moment.
    HeadWaterDropView& MakeDrop(float factor) {
        Engine::GameObject& holder = Make("WaterDrop");
        holder.SetActive(false);
        drop = &Make("Drop", &holder).GetTransform();
        auto& view = holder.AddComponent<HeadWaterDropView>();
        view._minMaxHeight = {0.4f, 1.0f};
        // Both places have x at 0.6 to one side or the other, so a test can check the absolute
        // value without knowing which was picked.
        view._placesXZ = {{0.6f, 0.1f}, {-0.6f, 0.1f}};
        // At 60 frames a second the interval is 30 frames and the slide 15, so one full round
        // takes 45.
        view._interval = 0.5f;
        view._duration = 0.25f;
        view._drop = drop;
        view.HeadFactor = factor;
        holder.SetActive(true);
        return view;
    }
    // Reads the drop's own flag, not whether its parents are active. With the holder switched off,
    // false therefore means that the view really hid the drop.
    bool Visible() const { return drop->GetGameObject().ActiveSelf(); }
    // Frames run until the drop shows up next (-1 if it does not within `frames`).
    int UntilShown(int frames) {
        // A frame runs before each look, so the result is at least 1, even when the drop was
        // visible on entry.
        for (int i = 1; i <= frames; ++i) {
            Frames(1);
            if (Visible()) return i;
        }
        return -1;
    }
    // Counts changes from hidden to shown. A drop that is already visible at the start is not
    // counted.
    int CountDrops(int frames) {
        int drops = 0;
        bool was = Visible();
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            if (Visible() && !was) ++drops;
            was = Visible();
        }
        return drops;
    }
    Engine::Transform* drop = nullptr;
};

TEST_F(WaterDrop, AThirstyHeadDripsFromItsHeightDownToTheMinimum) {
    HeadWaterDropView& view = MakeDrop(1.0f);
    ASSERT_GT(UntilShown(60), 0) << "within the random wait and one interval";
    const glm::vec3 start = drop->LocalPosition();
    EXPECT_NEAR(start.y, 1.0f, 0.05f) << "from lerp(min, max, factor)";
    EXPECT_NEAR(std::abs(start.x), 0.6f, 1e-4f);
    EXPECT_LT(drop->LocalScale().x, 0.3f) << "it grows from nothing";
    // An in-cubic ease has covered (14/15)^3, about 0.81, of the way at 14 of 15 frames. From 1.0
    // down to 0.4 that puts y near 1 - 0.6 * 0.81 = 0.51, just under the 0.55 asked for below.
    Frames(14);  // one frame before the end of the 15-frame slide
    EXPECT_TRUE(Visible());
    EXPECT_LT(drop->LocalPosition().y, 0.55f) << "in-cubic: most of the way in the last part";
    EXPECT_GT(drop->LocalScale().x, 0.9f);
    Frames(1);
    EXPECT_FALSE(Visible()) << "hidden once it has slid down";
    EXPECT_TRUE(view.IsDripping());
    // 180 frames hold four rounds of 45, and asking for three leaves room for where in a round the
    // count begins.
    EXPECT_GE(CountDrops(60 * 3), 3) << "one drop every interval and duration";
}

struct StopCase {
    const char* name;
    float factor;
    bool keepsDripping;
};

class DripStop : public WaterDrop, public ::testing::WithParamInterface<StopCase> {};

TEST_P(DripStop, TheDripStopsForGoodAfterTheCurrentDropAtHalfOrLess) {
    HeadWaterDropView& view = MakeDrop(1.0f);
    ASSERT_GT(UntilShown(60), 0);
    view.HeadFactor = GetParam().factor;  // the head drinks while a drop is on its way
    // Ten frames are inside the 15-frame slide and ten more are past it. The count below therefore
    // starts with the drop hidden, well before the next interval of 30 frames is over.
    Frames(10);
    EXPECT_TRUE(Visible()) << "the drop on its way finishes";
    Frames(10);
    const int later = CountDrops(60 * 3);
    if (GetParam().keepsDripping) {
        EXPECT_GE(later, 3);
    } else {
        EXPECT_EQ(later, 0);
        EXPECT_FALSE(view.IsDripping());
        view.HeadFactor = 1.0f;  // thirsty again: still no drop until the view is enabled anew
        EXPECT_EQ(CountDrops(60 * 2), 0);
    }
}

// The row's name becomes part of the test name, so it must be unique and made of letters and
// digits. The values sit on both sides of the limit, and 0.5 itself belongs to the stopping side.
INSTANTIATE_TEST_SUITE_P(Heads, DripStop,
                         ::testing::Values(StopCase{"AtHalf", 0.5f, false},
                                           StopCase{"BelowHalf", 0.2f, false},
                                           StopCase{"JustAboveHalf", 0.51f, true}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(WaterDrop, AHeadThatStartsHalfFullNeverDrips) {
    MakeDrop(0.5f);
    EXPECT_EQ(CountDrops(60 * 3), 0);
}

TEST_F(WaterDrop, DisablingTheViewEndsTheDropAndEnablingStartsAfresh) {
    HeadWaterDropView& view = MakeDrop(1.0f);
    ASSERT_GT(UntilShown(60), 0);
    view.GetGameObject().SetActive(false);
    EXPECT_FALSE(Visible());
    EXPECT_FALSE(view.IsDripping());
    // Longer than one round of 45 frames, so a drip that was still running would show itself.
    Frames(60);
    EXPECT_FALSE(Visible());
    view.GetGameObject().SetActive(true);
    EXPECT_GT(UntilShown(60), 0);
}

TEST_F(WaterDrop, DestroyingTheWholeHeadMidDropTouchesNothingFreed) {
    Engine::GameObject& head = Make("Head");
    HeadWaterDropView& view = MakeDrop(1.0f);
    // The view is hung below the head only after it has started, so destroying the head takes a
    // running drop with it.
    view.GetTransform().SetParent(&head.GetTransform());
    ASSERT_GT(UntilShown(60), 0);
    Engine::Destroy(head);
    // Gives any callback left over from the drop time to run. The fixture's drop pointer is no
    // longer valid here, which is why the check asks the scene and not Visible().
    Frames(60);
    EXPECT_EQ(scene->Find("Drop", true), nullptr);
}

}  // namespace
