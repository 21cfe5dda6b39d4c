#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/autoplay/TrackPlanner.h"
#include "game/autoplay/TrackSurvey.h"

using namespace Zorbit;

namespace {

using Kind = TrackFeature::Kind;

TrackFeature Feature(Kind kind, float ahead, float left, float right, float value = 0.0f,
                     float depth = 0.4f) {
    return {kind, ahead, ahead + depth, left, right, value};
}

// A wall of segments across the whole track at `ahead`, with segment `gap` washed away.
std::vector<TrackFeature> WallWithGap(float ahead, float width, int segments, int gap) {
    std::vector<TrackFeature> wall;
    const float size = 2.0f * width / static_cast<float>(segments);
    for (int i = 0; i < segments; ++i) {
        if (i == gap) continue;
        wall.push_back(Feature(Kind::Hazard, ahead, -width + size * i, -width + size * (i + 1)));
    }
    return wall;
}

struct PlanCase {
    std::string name;
    std::vector<TrackFeature> features;
    float offset;     // where the runner is
    float low, high;  // the planned offset must lie in [low, high]
};

// Names the case in failure messages instead of its bytes.
void PrintTo(const PlanCase& c, std::ostream* os) {
    *os << c.name;
}

class TrackPlannerPlan : public ::testing::TestWithParam<PlanCase> {};

TEST_P(TrackPlannerPlan, MakesForTheRightLane) {
    const PlanCase& c = GetParam();
    TrackPlannerTuning tuning;
    tuning.width = 3.0f;
    const float planned = TrackPlanner::Plan(c.features, c.offset, tuning);
    EXPECT_GE(planned, c.low) << c.name;
    EXPECT_LE(planned, c.high) << c.name;
}

// Body half width 0.45 + clearance 0.15 = 0.6 on either side of the runner's offset.
INSTANTIATE_TEST_SUITE_P(
    Cases, TrackPlannerPlan,
    ::testing::Values(
        PlanCase{"a head straight ahead is passed with the body clear of it",
                 {Feature(Kind::Hazard, 3.0f, -0.5f, 0.5f)},
                 0.0f,
                 -3.0f,
                 3.0f},
        PlanCase{"the only washed segment of a wall is the way through",
                 WallWithGap(6.0f, 3.0f, 3, 2), -2.0f, 1.6f, 2.4f},
        PlanCase{
            "a washed segment barely wider than the body, between grid points, is found",
            {Feature(Kind::Hazard, 5.0f, -3.0f, 0.62f), Feature(Kind::Hazard, 5.0f, 1.86f, 3.0f)},
            -2.0f,
            1.22f,
            1.26f},
        PlanCase{"a hazard on the way across is not cut through: the runner stays on his side",
                 {Feature(Kind::Hazard, 1.0f, -0.4f, 3.0f, 0.0f, 3.0f),
                  Feature(Kind::Gate, 2.0f, 0.0f, 3.0f, 80.0f)},
                 -2.0f,
                 -3.0f,
                 -1.0f},
        PlanCase{"of a pair of gates the good one is taken",
                 {Feature(Kind::Gate, 8.0f, -3.0f, 0.0f, -60.0f),
                  Feature(Kind::Gate, 8.0f, 0.0f, 3.0f, 100.0f)},
                 -1.0f,
                 0.0f,
                 3.0f},
        PlanCase{"a good gate behind a standing head is not worth the run",
                 {Feature(Kind::Hazard, 4.0f, 0.0f, 3.0f),
                  Feature(Kind::Gate, 8.0f, -3.0f, 0.0f, -60.0f),
                  Feature(Kind::Gate, 8.0f, 0.0f, 3.0f, 100.0f)},
                 -1.0f,
                 -3.0f,
                 -0.6f},
        PlanCase{"the runner lines up behind a head to fill it",
                 {Feature(Kind::Target, 9.0f, 1.6f, 2.2f, 30.0f)},
                 -1.0f,
                 1.6f,
                 2.2f},
        PlanCase{"coins are picked up when nothing else matters",
                 {Feature(Kind::Coin, 4.0f, -1.6f, -1.2f, 4.0f)},
                 0.0f,
                 -2.0f,
                 -0.8f}),
    [](const ::testing::TestParamInfo<PlanCase>& param) {
        return "Case" + std::to_string(param.index);
    });

TEST(TrackPlannerTest, AllLanesBlockedPrefersTheOneThatIsReachedLast) {
    // Two hazards cover the whole track, the left one nearer: the later one leaves time to wash.
    const std::vector<TrackFeature> features = {Feature(Kind::Hazard, 3.0f, -3.0f, 0.0f),
                                                Feature(Kind::Hazard, 9.0f, 0.0f, 3.0f)};
    TrackPlannerTuning tuning;
    tuning.width = 3.0f;
    EXPECT_GT(TrackPlanner::Plan(features, 0.0f, tuning), 0.6f);
}

// A standing wall of three segments, each as worth spraying as the next: the bot keeps to the
// segment it chose (a bot that flips between them washes none), yet a hazard on its way, or
// a clearly better lane, still moves it.
TEST(TrackPlannerTest, AChosenLaneIsKeptAgainstOnesMerelyAsGood) {
    TrackPlannerTuning tuning;
    tuning.width = 3.0f;
    std::vector<TrackFeature> wall;
    for (float centre : {-2.0f, 0.0f, 2.0f}) {
        wall.push_back(Feature(Kind::Target, 8.0f, centre - 1.0f, centre + 1.0f, 40.0f));
    }
    for (float kept : {-2.0f, 2.0f}) {
        EXPECT_NEAR(TrackPlanner::Plan(wall, 0.0f, tuning, kept), kept, 0.25f) << kept;
    }
    std::vector<TrackFeature> blocked = wall;
    blocked.push_back(Feature(Kind::Hazard, 2.0f, 1.0f, 3.0f));
    EXPECT_LT(TrackPlanner::Plan(blocked, 0.0f, tuning, 2.0f), 0.5f);
    std::vector<TrackFeature> better = wall;
    better.push_back(Feature(Kind::Gate, 6.0f, -3.0f, -1.0f, 60.0f));
    EXPECT_LT(TrackPlanner::Plan(better, 0.0f, tuning, 2.0f), -1.0f);
}

TEST(TrackPlannerTest, OffsetAtMovesAtTheLateralSpeedAndStopsOnTheCandidate) {
    TrackPlannerTuning tuning;
    tuning.forwardSpeed = 8.0f;
    tuning.lateralSpeed = 12.0f;
    // 2 m ahead take 0.25 s: 3 m across.
    EXPECT_FLOAT_EQ(TrackPlanner::OffsetAt(-2.0f, 2.0f, 2.0f, tuning), 1.0f);
    EXPECT_FLOAT_EQ(TrackPlanner::OffsetAt(-2.0f, 2.0f, 8.0f, tuning), 2.0f);
    EXPECT_FLOAT_EQ(TrackPlanner::OffsetAt(1.0f, -1.0f, 0.0f, tuning), 1.0f);
    EXPECT_FLOAT_EQ(TrackPlanner::OffsetAt(1.0f, -1.0f, -3.0f, tuning), 1.0f);
}

struct GatePair {
    std::string name;
    Gate::Data better;
    Gate::Data worse;
    bool betterIsGood;  // the better gate is worth taking at all
    bool worseIsBad;    // the worse gate is worth avoiding
};

Gate::Data Data(Gate::Currency currency, float value, bool isBest) {
    Gate::Data data;
    data.Currency = currency;
    data.Value = value;
    data.IsBest = isBest;
    return data;
}

TEST(TrackSurveyTest, GateValueRanksEveryPairAsAPlayerWould) {
    using C = Gate::Currency;
    const GatePair pairs[] = {
        {"rate up against rate down", Data(C::BoostRate, 0.2f, true),
         Data(C::BoostRate, -0.1f, false), true, true},
        {"a big distance boost against a small one", Data(C::BoostDistance, 0.3f, true),
         Data(C::BoostDistance, 0.1f, false), true, false},
        {"two evolve steps against one", Data(C::Evolve, 2.0f, true), Data(C::Evolve, 1.0f, false),
         true, false},
        {"evolve against degrade", Data(C::Evolve, 1.0f, true), Data(C::Evolve, -1.0f, false), true,
         true},
        {"clean water against dirty", Data(C::ChangeWaterJet, 1.0f, true),
         Data(C::ChangeWaterJet, -1.0f, false), true, true},
        {"the lesser of two weakenings", Data(C::BoostAngle, -0.05f, true),
         Data(C::BoostAngle, -0.2f, false), false, true},
    };
    for (const GatePair& p : pairs) {
        SCOPED_TRACE(p.name);
        const float better = TrackSurvey::GateValue(p.better);
        const float worse = TrackSurvey::GateValue(p.worse);
        EXPECT_GT(better, worse);
        if (p.betterIsGood) {
            EXPECT_GT(better, 0.0f);
        }
        if (p.worseIsBad) {
            EXPECT_LT(worse, 0.0f);
        }
    }
}

TEST(TrackSurveyTest, CanFillCountsTheShotsBeforeTheCommitDistance) {
    JetReach jet;
    jet.distance = 10.0f;
    jet.cooldown = 0.25f;
    jet.damage = 1.0f;
    jet.forwardSpeed = 8.0f;
    // From 10 m to 2 m: 1 s, four shots; with the margin three units of water fit, four do not.
    EXPECT_TRUE(TrackSurvey::CanFill(3.0f, 20.0f, jet, 2.0f));
    EXPECT_FALSE(TrackSurvey::CanFill(4.0f, 20.0f, jet, 2.0f));
    // Already within the jet: only what is left of the way counts.
    EXPECT_FALSE(TrackSurvey::CanFill(3.0f, 6.0f, jet, 2.0f));
    EXPECT_FALSE(TrackSurvey::CanFill(1.0f, 1.5f, jet, 2.0f));
    EXPECT_TRUE(TrackSurvey::CanFill(0.0f, 1.5f, jet, 2.0f));
}

}  // namespace
