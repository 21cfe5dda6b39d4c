/*
 * Checks what touching a hazard does to the runner and how the slow-down service drives its speed
 * factor. A hazard object is placed on the runner, the next frame reports the contact, and the
 * lose service answers with a start event and later a lose event. Hazards collects both kinds in
 * one string, so a single comparison checks which events came, how often and in what order. The
 * SlowDown tests instead read the factor and speed from the controller between update intervals.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/rx/CompositeDisposable.h"
#include "game/heads/HeadTrigger.h"
#include "game/track/SandWallTrigger.h"
#include "tests/game/character/RunnerFixture.h"

namespace {

using LoseType = Zorbit::CharacterLoseService::LoseType;

// Adds a log of lose events to the runner fixture. Each entry ends with a space, so two starts
// read as "started:Head started:Head ".
class Hazards : public RunnerTest::RunnerFixture {
protected:
    void SetUp() override {
        RunnerFixture::SetUp();
        auto& lose = Get<Zorbit::CharacterLoseService>();
        subscriptions.Add(lose.OnLoseStarted().Subscribe([this](LoseType type) {
            events += std::string("started:") + Zorbit::ToString(type) + " ";
        }));
        subscriptions.Add(lose.OnLose().Subscribe([this] { events += "lose "; }));
    }
    void TearDown() override {
        // The handlers write to this object's string and listen to a service held by the
        // container, so they are dropped before the base class takes the container down.
        subscriptions.Dispose();
        RunnerFixture::TearDown();
    }

    Engine::CompositeDisposable subscriptions;
    std::string events;
};

TEST_F(Hazards, HeadContactStartsLosingAtOnceAndLosesWhenTheOneSecondDiveEnds) {
    auto& head = PlaceOnRunner<Zorbit::HeadTrigger>("Head");
    head.GetTransform().SetPosition({0.5f, 0.9f, 0.3f});
    // The contact frame only starts the dive. Its 60 steps are the frames after it, so losing
    // comes on frame 61 and not on frame 60.
    Frames(1);
    EXPECT_EQ(events, "started:Head ");
    Frames(59);
    EXPECT_EQ(events, "started:Head ") << "the dive lasts one second";
    Frames(1);
    EXPECT_EQ(events, "started:Head lose ");
    const Engine::Transform& body = service->Character()->GetTransform();
    EXPECT_NEAR(glm::distance(body.Position(), head.GetTransform().Position()), 0.0f, 1e-4f)
        << "the runner flew into the head";
    EXPECT_EQ(body.LocalScale(), glm::vec3(0.0f));
}

TEST_F(Hazards, SandWallContactStartsLosingAndLosesInTheSameFrame) {
    PlaceOnRunner<Zorbit::SandWallTrigger>("Wall");
    Frames(1);
    EXPECT_EQ(events, "started:SandWall lose ");
}

TEST_F(Hazards, WithFailsSwitchedOffTheRunnerRunsThroughHeadsAndWalls) {
    kit.tuned["B_FAILS"] = false;
    PlaceOnRunner<Zorbit::HeadTrigger>("Head");
    PlaceOnRunner<Zorbit::SandWallTrigger>("Wall");
    // Long enough for a whole dive (61 frames) to have ended, so a late lose event would be caught
    // too.
    Frames(90);
    EXPECT_EQ(events, "");
    EXPECT_EQ(service->Character()->GetTransform().LocalScale(), glm::vec3(1.0f)) << "no dive";
}

TEST_F(Hazards, GameImmortalityLastsForTheRestOfTheLevel) {
    Get<Zorbit::CharacterImmortalityService>().EnableGameImmortal();
    auto& wall = PlaceOnRunner<Zorbit::SandWallTrigger>("Wall");
    Frames(1);
    EXPECT_EQ(events, "");

    service->Restart();  // the next level is built
    // A contact is reported only when it begins, so the wall must be away for one frame before it
    // can touch the runner again. Restart has ended the immortality by then, and the second
    // contact counts.
    wall.GetTransform().SetPosition({0, 0, 50});
    Frames(1);
    wall.GetTransform().SetPosition(service->Character()->GetTransform().Position());
    Frames(1);
    EXPECT_EQ(events, "started:SandWall lose ");
}

TEST_F(Hazards, DisposeEndsLosingAndDropsARunningDive) {
    PlaceOnRunner<Zorbit::HeadTrigger>("Head");
    Frames(1);
    Get<Zorbit::CharacterLoseService>().Dispose();
    PlaceOnRunner<Zorbit::SandWallTrigger>("Wall");
    // Covers both halves: the first dive would have finished within these frames, and the new wall
    // would have lost at once.
    Frames(90);
    EXPECT_EQ(events, "started:Head ");
}

TEST_F(Hazards, SecondHeadDuringTheDiveRestartsItAndLosesOnce) {
    PlaceOnRunner<Zorbit::HeadTrigger>("First");
    Frames(30);
    auto& second = PlaceOnRunner<Zorbit::HeadTrigger>("Second");
    // The dive has already carried the body off, so the head is put exactly where the body is now
    // instead of at the usual offset.
    second.GetTransform().SetPosition(service->Character()->GetTransform().Position());
    Frames(1);
    EXPECT_EQ(events, "started:Head started:Head ");
    // The first dive would have ended on frame 61 in total. These frames reach frame 90 with no
    // lose event, which shows the second contact replaced that dive; frame 91 ends the new one.
    Frames(59);
    EXPECT_EQ(events, "started:Head started:Head ");
    Frames(1);
    EXPECT_EQ(events, "started:Head started:Head lose ");
    Frames(60);
    EXPECT_EQ(events, "started:Head started:Head lose ");
}

class SlowDown : public RunnerTest::RunnerFixture {};

TEST_F(SlowDown, WithNothingHitTheCurveIsReadAtOneEveryInterval) {
    auto& config = Get<Zorbit::SlowDownCharacterConfig>();
    // Gives the curve a value at 1 that differs from the factor StartControl sets, so an update
    // shows: the factor drops from 1 to 0.7 and the speed from 8 to 7.4.
    config.SlowDownFactorCurve = Engine::AnimationCurve::Linear(0.0f, 0.2f, 1.0f, 0.7f);
    service->StartControl({360, 100, 0});
    Frames(5);
    EXPECT_EQ(Controller().ForwardSpeedFactor(), 1.0f) << "the first update is one interval on";
    Frames(1);
    EXPECT_FLOAT_EQ(Controller().ForwardSpeedFactor(), 0.7f);
    EXPECT_FLOAT_EQ(Controller().ForwardSpeed(), 6.0f + 2.0f * 0.7f);

    // Overwrites the factor by hand so that only another update, six frames later, can bring 0.7
    // back.
    Controller().SetForwardSpeedFactor(0.0f);
    Frames(6);
    EXPECT_FLOAT_EQ(Controller().ForwardSpeedFactor(), 0.7f) << "and again every interval";

    service->FinishControl();
    Controller().SetForwardSpeedFactor(0.3f);
    // Five intervals long; a service still running would have replaced 0.3 with 0.7.
    Frames(30);
    EXPECT_FLOAT_EQ(Controller().ForwardSpeedFactor(), 0.3f) << "stopped with the control";
}

TEST_F(SlowDown, DefaultDesignerCurveSlowsNearTargetsOnlyAndRunsFullSpeedOtherwise) {
    const Zorbit::SlowDownCharacterConfig defaults;
    EXPECT_FLOAT_EQ(defaults.SlowDownFactorCurve.Evaluate(1.0f), 1.0f);
    EXPECT_NEAR(defaults.SlowDownFactorCurve.Evaluate(0.0f), 0.45f, 0.05f);
    EXPECT_LT(defaults.MinMaxSlowDownDistance.x, defaults.MinMaxSlowDownDistance.y);
    service->StartControl({360, 100, 0});
    // Two intervals pass. With nothing hit the default curve is read at 1 and gives 1, so the
    // speed stays 6 + 2 x 1 = 8.
    Frames(12);
    EXPECT_FLOAT_EQ(Controller().ForwardSpeed(), 8.0f);
}

}  // namespace
