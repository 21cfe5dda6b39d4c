// Level and advert analytics: the texts sent to the kit, the two-state level machine, the
// duration of completed levels, and the advert observer feeding it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/services/AdAnalyticObserver.h"
#include "game/services/VeltoAnalytic.h"
#include "tests/game/services/AdServiceFixture.h"

namespace {

using Zorbit::InterstitialAdType;
using Zorbit::LevelResultOption;
using Zorbit::RewardedAdType;
using Calls = std::vector<std::string>;

// Runs the analytics against the fixture's recording kit. Take() returns the recorded lines and
// empties the list, so an expectation covers the calls made since the previous Take();
// designValues is not emptied by it.
class VeltoAnalyticTest : public ServicesTest::AdServiceFixture {
protected:
    void SetUp() override {
        AdServiceFixture::SetUp();
        analytic = std::make_unique<Zorbit::VeltoAnalytic>(*storage);
    }
    // The analytics were built on the fixture's storage and must go before it.
    void TearDown() override {
        analytic.reset();
        AdServiceFixture::TearDown();
    }
    // The expected durations below count 60 frames to a second of real time.
    void Frames(int n) { Engine::HeadlessLoop::RunFrames(*scene, n); }

    std::unique_ptr<Zorbit::VeltoAnalytic> analytic;
};

TEST_F(VeltoAnalyticTest, FinishWithoutStartSendsNothing) {
    // A success and a failure are both tried, since they take different paths once a level has
    // started.
    analytic->FinishLevel(LevelResultOption::Complete);
    analytic->FinishLevel(LevelResultOption::FailTrack);
    EXPECT_EQ(kit.Take(), Calls{});
    EXPECT_FALSE(analytic->IsLevelStarted());
}

TEST_F(VeltoAnalyticTest, ACompletedLevelSendsItsDurationRoundedThenComplete) {
    storage->CurrentLevel.SetValue(2);
    // Half a second passes before the start. A duration counted from the beginning of the test
    // would be 107 / 60 = 1.78 instead of 1.28.
    Frames(30);
    analytic->StartLevel();
    // The start has no second text, so nothing stands between the bar and the score.
    EXPECT_EQ(kit.Take(), Calls{"Progression Start Level 2| score=0"});
    Frames(77);  // 1.28333 s
    analytic->FinishLevel(LevelResultOption::Complete);
    // 77 / 60 = 1.28333 is sent as 1.28, and ahead of the Complete event. An unrounded value would
    // show up in the text as 1.28333.
    EXPECT_EQ(kit.Take(), (Calls{"Design Levels:Duration:2 1.28",
                                 "Progression Complete Level 2|Status Complete score=0"}));
    ASSERT_EQ(kit.designValues.size(), 1u);
    EXPECT_FLOAT_EQ(kit.designValues[0], 1.28f);
}

TEST_F(VeltoAnalyticTest, TheDurationIsGameTime) {
    // 120 frames are 2 s of real time, and at scale 0.5 that is 1 s of game time.
    Engine::Time::SetTimeScale(0.5f);
    analytic->StartLevel();
    Frames(120);  // two seconds of real time at half speed
    analytic->FinishLevel(LevelResultOption::Complete);
    ASSERT_EQ(kit.designValues.size(), 1u);
    EXPECT_FLOAT_EQ(kit.designValues[0], 1.0f);
}

TEST_F(VeltoAnalyticTest, ASecondStartKeepsTheFirstStartTime) {
    analytic->StartLevel();
    Frames(60);
    // Drops the first start's line, so that the next Take() shows just what the second start
    // sends.
    kit.Take();
    analytic->StartLevel();
    EXPECT_EQ(kit.Take(), Calls{}) << "already started";
    Frames(30);
    analytic->FinishLevel(LevelResultOption::Complete);
    ASSERT_EQ(kit.designValues.size(), 1u);
    // 60 + 30 frames give 1.5 s. Had the second start reset the clock, it would be 0.5.
    EXPECT_FLOAT_EQ(kit.designValues[0], 1.5f);
}

TEST_F(VeltoAnalyticTest, AFailedLevelSendsNoDurationAndNamesTheFailure) {
    storage->CurrentLevel.SetValue(4);
    // The rounds share one analytics object, so this also shows that a failure ends the level:
    // otherwise the next StartLevel would send nothing.
    for (LevelResultOption result : {LevelResultOption::FailTrack, LevelResultOption::FailFight,
                                     LevelResultOption::FailLevelend}) {
        const std::string name(Zorbit::ToString(result));
        SCOPED_TRACE(name);
        analytic->StartLevel();
        Frames(10);
        analytic->FinishLevel(result);
        EXPECT_EQ(kit.Take(), (Calls{"Progression Start Level 4| score=0",
                                     "Progression Fail Level 4|Status " + name + " score=0"}));
        // Take() leaves this list alone, so it covers the earlier rounds too.
        EXPECT_TRUE(kit.designValues.empty());
    }
}

TEST_F(VeltoAnalyticTest, TheLevelIsReadAtEachCall) {
    // No level has been set yet, and the storage starts at 0, hence "Level 0" below.
    analytic->StartLevel();
    storage->CurrentLevel.SetValue(1);  // the index is not kept from the start
    analytic->FinishLevel(LevelResultOption::FailTrack);
    EXPECT_EQ(kit.Take(), (Calls{"Progression Start Level 0| score=0",
                                 "Progression Fail Level 1|Status FailTrack score=0"}));
}

TEST_F(VeltoAnalyticTest, WithoutAKitTheLevelStateStillChanges) {
    // The kit is taken away after the analytics were built, so they must look it up at the time of
    // a call and cope with finding none.
    Zorbit::DVR::SetKit(nullptr);
    analytic->StartLevel();
    EXPECT_TRUE(analytic->IsLevelStarted());
    analytic->TrackAd(Platform::AdType::Interstitial, "is-at-fail");
    analytic->FinishLevel(LevelResultOption::Complete);
    EXPECT_FALSE(analytic->IsLevelStarted());
    EXPECT_EQ(kit.Take(), Calls{});
}

// --- Adverts to analytics ---------------------------------------------------------------------

TEST_F(VeltoAnalyticTest, ShownInterstitialsAndEarnedRewardsAreTracked) {
    MakeService();
    // Building the observer subscribes to nothing yet; that takes Initialize().
    Zorbit::AdAnalyticObserver observer(*ad, *analytic);
    storage->CurrentLevel.SetValue(2);
    ad->ShowIntersitial(InterstitialAdType::AfterFight);
    EXPECT_EQ(kit.Take(), Calls{"ShowInterstitial is-after-fight"}) << "not observed yet";

    observer.Initialize();
    kit.interstitialAvailable = false;
    ad->ShowIntersitial(InterstitialAdType::AfterFight);  // dropped: nothing to track
    kit.interstitialAvailable = true;
    ad->ShowIntersitial(InterstitialAdType::AfterFight);
    ad->ShowRewarded(RewardedAdType::BuyHead);
    // A close without a reward before it counts as an abort, so BuyHead leaves its show line and
    // no design line.
    kit.CloseRewarded();  // aborted: nothing to track
    ad->ShowRewarded(RewardedAdType::EvolveHead);
    kit.EarnReward();
    kit.CloseRewarded();
    // The event name ends at "Level 2"; the last 0 is the event's value. The rewarded design line
    // comes from EarnReward, not from the show or the close.
    EXPECT_EQ(kit.Take(), (Calls{"ShowInterstitial is-after-fight",
                                 "Design Ad Interstitial:Name is-after-fight:Level 2 0",
                                 "ShowRewardedVideo BuyHead", "ShowRewardedVideo EvolveHead",
                                 "Design Ad RewardedVideo:Name EvolveHead:Level 2 0"}));

    // The service goes on showing adverts after this; just the tracking stops.
    observer.Dispose();
    ad->ShowRewarded(RewardedAdType::EvolveHead);
    kit.EarnReward();
    kit.CloseRewarded();
    EXPECT_EQ(kit.Take(), Calls{"ShowRewardedVideo EvolveHead"}) << "disposed: not tracked";
}

}  // namespace
