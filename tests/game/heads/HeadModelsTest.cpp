// The three models of a head: thirst, health and evolution stage.

#include <gtest/gtest.h>

#include <vector>

#include "engine/rx/Disposable.h"
#include "game/heads/EvolveHeadModel.h"
#include "game/heads/HealthModel.h"
#include "game/heads/ThirstModel.h"

namespace {

using Zorbit::EvolveHeadModel;
using Zorbit::HealthModel;
using Zorbit::ThirstModel;

// After the first call 1 is left, so asking for 5 stops the value at 0, yet the event carries 5
// and not the 1 really taken.
TEST(ThirstModel, DecreasePastZeroEmptiesAndStillReportsTheAmountAskedFor) {
    ThirstModel thirst;
    thirst.Setup(3);
    std::vector<int> decreased;
    auto sub = thirst.Decreased().Subscribe([&](int v) { decreased.push_back(v); });
    thirst.Decrease(2);
    thirst.Decrease(5);
    EXPECT_EQ(thirst.Value().Value(), 0);
    EXPECT_TRUE(thirst.IsEmpty().Value());
    EXPECT_FLOAT_EQ(thirst.Ratio().Value(), 0.0f);
    EXPECT_EQ(decreased, (std::vector<int>{2, 5}));
    sub->Dispose();
}

// The value runs 2, 1, 0, 0, 0. Subscribing delivers the current `false` at once, and the later
// decreases at zero repeat `true` without notifying.
TEST(ThirstModel, IsEmptyNotifiesOnceWhenTheValueFirstReachesZero) {
    ThirstModel thirst;
    thirst.Setup(2);
    std::vector<bool> seen;
    auto sub = thirst.IsEmpty().Subscribe([&](bool v) { seen.push_back(v); });
    thirst.Decrease(1);
    thirst.Decrease(1);
    thirst.Decrease(1);
    thirst.Decrease(3);
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    sub->Dispose();
}

// The subscriber reads the model from inside the event, so the ratio and the empty flag must be
// updated before it fires: 4 - 1 = 3 gives 3 / 4 = 0.75.
TEST(ThirstModel, DerivedStateIsAlreadyNewWhenDecreasedFires) {
    ThirstModel thirst;
    thirst.Setup(4);
    bool emptyInside = false;
    float ratioInside = -1.0f;
    auto sub = thirst.Decreased().Subscribe([&](int) {
        emptyInside = thirst.IsEmpty().Value();
        ratioInside = thirst.Ratio().Value();
    });
    thirst.Decrease(1);
    EXPECT_FLOAT_EQ(ratioInside, 0.75f);
    thirst.Decrease(3);
    EXPECT_TRUE(emptyInside);
    EXPECT_FLOAT_EQ(ratioInside, 0.0f);
    sub->Dispose();
}

TEST(ThirstModel, IncreaseIsHeldAtTheMaximumAndSetupStartsFull) {
    ThirstModel thirst;
    thirst.Setup(3);
    EXPECT_TRUE(thirst.IsMax().Value());
    thirst.Decrease(2);
    EXPECT_FALSE(thirst.IsMax().Value());
    // 1 + 10 would be 11; the model holds it at the maximum of 3.
    thirst.Increase(10);
    EXPECT_EQ(thirst.Value().Value(), 3);
    EXPECT_TRUE(thirst.IsMax().Value());
    // A model that was not set up has no value to give, so reading it throws.
    EXPECT_THROW(ThirstModel().Value(), std::logic_error);
}

// 10 falls to 6, 2 and then 0 instead of -2. Ratio has four entries because subscribing delivers
// the starting 1.0; Damaged does not replay, and its last entry is the full 4 although only 2
// points were left.
TEST(HealthModel, TenHitForFourThreeTimesGoesDownToZero) {
    HealthModel health(10);
    std::vector<float> ratios;
    std::vector<int> damaged;
    auto a = health.Ratio().Subscribe([&](float r) { ratios.push_back(r); });
    auto b = health.Damaged().Subscribe([&](int d) { damaged.push_back(d); });
    const int expected[] = {6, 2, 0};
    for (int value : expected) {
        health.TakeDamage(4);
        EXPECT_EQ(health.Value().Value(), value);
    }
    EXPECT_TRUE(health.IsEmpty().Value());
    ASSERT_EQ(ratios.size(), 4u);
    EXPECT_FLOAT_EQ(ratios[0], 1.0f);
    EXPECT_FLOAT_EQ(ratios[1], 0.6f);
    EXPECT_FLOAT_EQ(ratios[2], 0.2f);
    EXPECT_FLOAT_EQ(ratios[3], 0.0f);
    EXPECT_EQ(damaged, (std::vector<int>{4, 4, 4}));
    a->Dispose();
    b->Dispose();
}

// The first hit takes 3 to 0. The second leaves the flag at `true`, so listeners are not told
// again and a death is counted once.
TEST(HealthModel, DamageToAnEmptyModelDoesNotReportDeathAgain) {
    HealthModel health(3);
    int deaths = 0;
    auto sub = health.IsEmpty().Subscribe([&](bool empty) { deaths += empty ? 1 : 0; });
    health.TakeDamage(5);
    health.TakeDamage(1);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(health.Value().Value(), 0);
    sub->Dispose();
}

// Only the health is filled in, which is enough to tell the stages apart.
EvolveHeadModel::EvolveData Stage(int health) {
    EvolveHeadModel::EvolveData data;
    data._health = health;
    return data;
}

struct ChangeCase {
    const char* name;
    int stages;
    int start;
    int change;
    int expected;
    bool expectedMax;
};

class EvolveChange : public testing::TestWithParam<ChangeCase> {};

TEST_P(EvolveChange, ClampsToTheStagesThereAre) {
    const ChangeCase& c = GetParam();
    EvolveHeadModel model;
    // Stage i gets health 10 + i, so the health of the current data proves which stage's data is
    // in use: stage 2 must give 12.
    for (int i = 0; i < c.stages; ++i) model._data.push_back(Stage(10 + i));
    model._startStage = c.start;
    // Setup comes after the stage list and the start stage, as it works from both.
    model.Setup();
    model.ChangeEvolve(c.change);
    EXPECT_EQ(model.Stage().Value(), c.expected);
    EXPECT_EQ(model.IsMax().Value(), c.expectedMax);
    EXPECT_EQ(model.CurrentData().Health(), 10 + c.expected);
}

// ManyAtOnce asks for 0 + 5 and ends at 2, the last index of three stages. A single stage is
// bottom and top at once, so it counts as the maximum without any change.
INSTANTIATE_TEST_SUITE_P(Cases, EvolveChange,
                         testing::Values(ChangeCase{"UpAtTheTop", 3, 2, 1, 2, true},
                                         ChangeCase{"DownAtTheBottom", 3, 0, -1, 0, false},
                                         ChangeCase{"UpFromTheMiddle", 3, 1, 1, 2, true},
                                         ChangeCase{"DownFromTheTop", 3, 2, -1, 1, false},
                                         ChangeCase{"ManyAtOnce", 3, 0, 5, 2, true},
                                         ChangeCase{"SingleStageIsAtItsTop", 1, 0, 0, 0, true}),
                         [](const testing::TestParamInfo<ChangeCase>& row) {
                             return row.param.name;
                         });

TEST(EvolveHeadModel, SetIfBiggerOnlyRaisesAndSetMaxGoesToTheLastStage) {
    EvolveHeadModel model;
    model._data = {Stage(1), Stage(2), Stage(3)};
    model._startStage = 1;
    model.Setup();
    // From stage 1 a request for 0 is ignored and one for 2 is taken.
    model.SetIfBigger(0);
    EXPECT_EQ(model.Stage().Value(), 1);
    model.SetIfBigger(2);
    EXPECT_EQ(model.Stage().Value(), 2);
    // SetEvolve lowers without a condition, which gives SetMax something to raise.
    model.SetEvolve(0);
    model.SetMax();
    EXPECT_EQ(model.Stage().Value(), 2);
    EXPECT_TRUE(model.IsMax().Value());
}

}  // namespace
