// The advert service: which interstitial moments show, the pause between adverts on the unscaled
// clock, rewarded callbacks, the banner, the advert switch, and life without a kit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/debug/ConsoleDebugService.h"
#include "game/services/AdService.h"
#include "tests/game/services/AdServiceFixture.h"

namespace {

using ServicesTest::AdServiceFixture;
using Zorbit::AdService;
using Zorbit::ConsoleDebugService;
using Zorbit::InterstitialAdType;
using Zorbit::RewardedAdType;
using Calls = std::vector<std::string>;

// Checks the service from both sides: requests go in through its public methods, and what reaches
// the kit is read back from the recording kit as text lines. The tests play the kit's part by
// calling its close, reward, load and availability helpers, then compare the callbacks gathered in
// `journal` and the placements gathered in `shown`. Taking the kit's record also empties it, so
// each comparison covers the calls since the last take. A service must be made before anything
// subscribes to it, and the kit's starting state must be set before that.
class AdServiceTest : public AdServiceFixture {
protected:
    // Callbacks of a rewarded request, written to `journal` as "reward", "abort", "closed".
    void ShowRewardedInto(RewardedAdType type) {
        ad->ShowRewarded(
            type, [this] { journal.push_back("reward"); }, [this] { journal.push_back("abort"); },
            [this] { journal.push_back("closed"); });
    }
    // Callbacks and, in some tests, the service's rewarded stream write to this one list, so
    // comparing it checks their order against each other.
    std::vector<std::string> journal;
};

// --- Interstitial moments -------------------------------------------------------------------

TEST_F(AdServiceTest, InterstitialMomentsFollowTheLevelAndTheTuning) {
    // Levels count from 0, so "second level" is level 1. An empty tuning list leaves the defaults
    // in force: adverts start at level 1, at fail and after fight are on, before fight is off.
    struct Case {
        const char* name;
        int level;
        InterstitialAdType type;
        std::vector<std::pair<std::string, GameStorageTest::RemoteValue>> tuning;
        const char* shownPlacement;  // nullptr: nothing shown
    };
    const std::vector<Case> cases = {
        {"first level, at fail", 0, InterstitialAdType::AtFail, {}, nullptr},
        {"first level, before fight", 0, InterstitialAdType::BeforeFight, {}, nullptr},
        {"first level, after fight", 0, InterstitialAdType::AfterFight, {}, nullptr},
        {"second level, at fail", 1, InterstitialAdType::AtFail, {}, "is-at-fail"},
        {"second level, before fight", 1, InterstitialAdType::BeforeFight, {}, nullptr},
        {"later level, before fight", 9, InterstitialAdType::BeforeFight, {}, nullptr},
        {"second level, after fight", 1, InterstitialAdType::AfterFight, {}, "is-after-fight"},
        {"before fight tuned on",
         1,
         InterstitialAdType::BeforeFight,
         {{"B_IS_BEFORE_FIGHT", true}},
         "is-before-fight"},
        {"at fail tuned off", 4, InterstitialAdType::AtFail, {{"B_IS_AT_FAIL", false}}, nullptr},
        {"after fight tuned off",
         4,
         InterstitialAdType::AfterFight,
         {{"B_IS_AFTER_FIGHT", false}},
         nullptr},
        {"one level before the tuned first",
         2,
         InterstitialAdType::AtFail,
         {{"I_FIRST_IS_LEVEL", 3}},
         nullptr},
        {"on the tuned first level",
         3,
         InterstitialAdType::AtFail,
         {{"I_FIRST_IS_LEVEL", 3}},
         "is-at-fail"},
        {"tuned to start on the first level",
         0,
         InterstitialAdType::AfterFight,
         {{"I_FIRST_IS_LEVEL", 0}},
         "is-after-fight"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this a row would inherit the tuning of the rows before it.
        kit.tuned.clear();
        for (const auto& [key, value] : c.tuning) kit.tuned[key] = value;
        // A new service per row starts its request counts at zero, which is why the count below is
        // 1 in each row. It must come before RecordShowing, which subscribes to the current
        // service.
        MakeService();
        shown.clear();
        RecordShowing();
        storage->CurrentLevel.SetValue(c.level);
        // Drops whatever was recorded before the request, so that the comparison sees the request
        // alone.
        kit.Take();
        ad->ShowIntersitial(c.type);
        if (c.shownPlacement) {
            EXPECT_EQ(kit.Take(), Calls{std::string("ShowInterstitial ") + c.shownPlacement});
            EXPECT_EQ(shown, Calls{c.shownPlacement});
        } else {
            EXPECT_EQ(kit.Take(), Calls{});
            EXPECT_EQ(shown, Calls{});
        }
        EXPECT_EQ(ad->InterstitialRequests(c.type), 1) << "every request is counted";
    }
}

// Of three requests on one service, the first is refused by level 0, the second by the flag set to
// false, and the third shows. Values cached when the service was made would give another result.
// The count still reaches 3, since refused requests count too.
TEST_F(AdServiceTest, TheLevelAndTheTuningAreReadAtEachRequest) {
    MakeService();
    RecordShowing();
    ad->ShowIntersitial(InterstitialAdType::AtFail);  // level 0
    storage->CurrentLevel.SetValue(1);
    kit.tuned["B_IS_AT_FAIL"] = false;
    ad->ShowIntersitial(InterstitialAdType::AtFail);
    kit.tuned["B_IS_AT_FAIL"] = true;
    ad->ShowIntersitial(InterstitialAdType::AtFail);
    EXPECT_EQ(shown, Calls{"is-at-fail"});
    EXPECT_EQ(ad->InterstitialRequests(InterstitialAdType::AtFail), 3);
}

TEST_F(AdServiceTest, AnUnavailableInterstitialIsDroppedNotQueued) {
    MakeService();
    RecordShowing();
    storage->CurrentLevel.SetValue(1);
    kit.interstitialAvailable = false;
    ad->ShowIntersitial(InterstitialAdType::AtFail);
    kit.interstitialAvailable = true;
    // Gives a queued request a second of frames in which to appear. The after fight request below
    // then shows that the dropped one blocks nothing.
    Seconds(1.0);
    EXPECT_EQ(kit.Take(), Calls{}) << "nothing shown later either";
    EXPECT_EQ(shown, Calls{});
    ad->ShowIntersitial(InterstitialAdType::AfterFight);
    EXPECT_EQ(kit.Take(), Calls{"ShowInterstitial is-after-fight"});
}

// --- The pause between adverts ----------------------------------------------------------------

// The game runs at a quarter of its speed throughout: the pause counts unscaled seconds.
class AdPauseTest : public AdServiceTest {
protected:
    void SetUp() override {
        // The base set-up comes first: it resets the engine globals and creates the storage used
        // below, so the time scale has to be set after it.
        AdServiceTest::SetUp();
        Engine::Time::SetTimeScale(0.25f);
        MakeService();
        RecordShowing();
        // Level 1 passes the default level check, so a refusal in these tests comes from the
        // pause.
        storage->CurrentLevel.SetValue(1);
    }
    // Runs to `unscaled` seconds since start-up, then asks for an AtFail interstitial; true if
    // one was shown.
    bool RequestAt(double unscaled) {
        // Runs the difference between the target and the clock, so the times within one test must
        // rise.
        Seconds(unscaled - static_cast<double>(Engine::Time::UnscaledTime()));
        const std::size_t before = shown.size();
        ad->ShowIntersitial(InterstitialAdType::AtFail);
        return shown.size() > before;
    }
    void AdvanceTo(double unscaled) {
        Seconds(unscaled - static_cast<double>(Engine::Time::UnscaledTime()));
    }
};

TEST_F(AdPauseTest, NoPauseBeforeAnyAdvertClosed) {
    EXPECT_TRUE(RequestAt(0.1));
    EXPECT_TRUE(RequestAt(0.2)) << "showing alone starts no pause";
}

// Closed at 100, the pause ends at 140: 139.9 is refused and 140.05 shows. The scaled clock is
// then near 35 seconds, so a pause measured on it would still be running.
TEST_F(AdPauseTest, AClosedInterstitialPausesFortySecondsOfUnscaledTime) {
    AdvanceTo(100.0);
    kit.CloseInterstitial();
    EXPECT_FALSE(RequestAt(100.5));
    EXPECT_FALSE(RequestAt(139.9));
    EXPECT_LT(Engine::Time::GetTime(), 40.0f) << "scaled time is far behind";
    EXPECT_TRUE(RequestAt(140.05));
}

// The closes set limits of 100 + 40 = 140 and 120 + 40 = 160. The request at 150 tells them apart:
// it would show if the first limit still counted.
TEST_F(AdPauseTest, ARewardedCloseMovesTheLimitLater) {
    AdvanceTo(100.0);
    kit.CloseInterstitial();
    AdvanceTo(120.0);
    kit.CloseRewarded();
    EXPECT_FALSE(RequestAt(150.0)) << "past the first limit, before the second";
    EXPECT_FALSE(RequestAt(159.9));
    EXPECT_TRUE(RequestAt(160.05));
}

TEST_F(AdPauseTest, AShorterNewPauseNeverShortensARunningOne) {
    AdvanceTo(100.0);
    kit.CloseInterstitial();  // until 140
    kit.tuned["I_INTERSTITIAL_TIMER"] = 10;
    AdvanceTo(110.0);
    kit.CloseRewarded();  // 120 would be earlier
    // The later limit wins: the new close gives 110 + 10 = 120, but 140 stands. A refusal at 130
    // shows that the limit did not move back, and the advert at 140.05 that the 10 seconds were
    // not added on top.
    EXPECT_FALSE(RequestAt(130.0));
    EXPECT_TRUE(RequestAt(140.05));
}

TEST_F(AdPauseTest, TheTunedTimerIsReadAtTheClose) {
    // The service already exists here, so the new value must be picked up at the close: 10 + 5 =
    // 15.
    kit.tuned["I_INTERSTITIAL_TIMER"] = 5;
    AdvanceTo(10.0);
    kit.CloseInterstitial();
    EXPECT_FALSE(RequestAt(14.9));
    EXPECT_TRUE(RequestAt(15.05));
}

// --- Rewarded adverts -------------------------------------------------------------------------

TEST_F(AdServiceTest, AnEarnedRewardedCallsRewardThenReportsThenCloses) {
    MakeService();
    auto rewarded = ad->OnRewardedVideoRewarded().Subscribe(
        [this](const std::string& placement) { journal.push_back("rewarded " + placement); });
    ShowRewardedInto(RewardedAdType::LevelMultiReward);
    EXPECT_EQ(kit.Take(), Calls{"ShowRewardedVideo LevelMultiReward"});
    EXPECT_EQ(journal, Calls{}) << "nothing before the kit answers";
    // The journal is read after the close, so the test fixes the order of the three entries but
    // not which kit event triggers each one.
    kit.EarnReward();
    kit.CloseRewarded();
    EXPECT_EQ(journal, (Calls{"reward", "rewarded LevelMultiReward", "closed"}));
}

TEST_F(AdServiceTest, ARewardedClosedBeforeTheRewardIsAnAbort) {
    MakeService();
    auto rewarded = ad->OnRewardedVideoRewarded().Subscribe(
        [this](const std::string& placement) { journal.push_back("rewarded " + placement); });
    ShowRewardedInto(RewardedAdType::RewardHead);
    kit.CloseRewarded();
    EXPECT_EQ(journal, (Calls{"abort", "closed"}));

    // The next view starts clean: the earlier view's abort does not stick, nor its reward.
    journal.clear();
    // An earned view followed by an abandoned one: if the reward flag were kept between views, the
    // last view would end in "reward" instead of "abort".
    ShowRewardedInto(RewardedAdType::Upgrade);
    kit.EarnReward();
    kit.CloseRewarded();
    ShowRewardedInto(RewardedAdType::BuyHead);
    kit.CloseRewarded();
    EXPECT_EQ(journal, (Calls{"reward", "rewarded Upgrade", "closed", "abort", "closed"}));
}

// The first view leaves out the abort and closed callbacks, the second leaves out all three and is
// abandoned. The single entry comes from the first.
TEST_F(AdServiceTest, EmptyCallbacksAreAllowed) {
    MakeService();
    ad->ShowRewarded(RewardedAdType::EvolveHead, [this] { journal.push_back("reward"); });
    kit.EarnReward();
    kit.CloseRewarded();
    ad->ShowRewarded(RewardedAdType::EvolveHead);
    kit.CloseRewarded();
    EXPECT_EQ(journal, Calls{"reward"});
}

TEST_F(AdServiceTest, AnUnavailableRewardedDoesNothingUntilTheKitReportsOne) {
    // Must be set before the service is made, because the starting value is read then.
    kit.rewardedAvailable = false;
    MakeService();
    EXPECT_FALSE(ad->IsRewardedAvailable().Value()) << "taken from the kit at start";
    ShowRewardedInto(RewardedAdType::BuyHead);
    EXPECT_EQ(kit.Take(), Calls{});
    EXPECT_EQ(journal, Calls{}) << "no callback at all";

    kit.ReportRewardedAvailability(true);  // while nothing is requested
    EXPECT_TRUE(ad->IsRewardedAvailable().Value());
    ShowRewardedInto(RewardedAdType::BuyHead);
    EXPECT_EQ(kit.Take(), Calls{"ShowRewardedVideo BuyHead"});
}

// --- The advert switch ---------------------------------------------------------------------

TEST_F(AdServiceTest, WithAdvertsSwitchedOffARewardIsGrantedAtOnceAndNothingIsShown) {
    MakeService();
    // Level 5 would pass the level check, so the switch alone explains why no interstitial shows.
    storage->CurrentLevel.SetValue(5);
    // Switched off after the service was made, so the service must look at the switch when a
    // request comes.
    ConsoleDebugService::IsAdEnable = false;
    RecordShowing();
    ShowRewardedInto(RewardedAdType::RewardHead);
    EXPECT_EQ(journal, (Calls{"reward", "closed"})) << "never abort";
    ad->ShowIntersitial(InterstitialAdType::AfterFight);
    ad->ShowBanner();
    EXPECT_EQ(kit.Take(), Calls{});
    EXPECT_EQ(shown, Calls{});

    kit.rewardedAvailable = false;  // the switch does not ask the kit at all
    kit.ReportRewardedAvailability(false);
    journal.clear();
    ShowRewardedInto(RewardedAdType::Upgrade);
    EXPECT_EQ(journal, (Calls{"reward", "closed"}));
}

TEST_F(AdServiceTest, HideBannerWorksWhateverTheSwitchSays) {
    MakeService();
    ad->ShowBanner();
    ConsoleDebugService::IsAdEnable = false;
    // Removes the load request that ShowBanner caused, leaving only what HideBanner sends.
    kit.Take();
    ad->HideBanner();
    EXPECT_EQ(kit.Take(), Calls{"HideBanner"});
}

// --- Banner ----------------------------------------------------------------------------------

TEST_F(AdServiceTest, TheBannerIsLoadedOnceAndShownWhenLoaded) {
    MakeService();
    ad->ShowBanner();
    ad->ShowBanner();
    // Both requests are counted but one load is sent; the size and position are the enum values as
    // numbers. The kit is told to show the banner only once it reports the load.
    EXPECT_EQ(kit.Take(), Calls{"LoadBanner size=0 position=1"});
    EXPECT_EQ(ad->BannerRequests(), 2);
    kit.BannerLoaded();
    EXPECT_EQ(kit.Take(), Calls{"ShowBanner"});

    ad->HideBanner();
    // The banner is already hidden, so the second call sends nothing to the kit.
    ad->HideBanner();
    EXPECT_EQ(kit.Take(), Calls{"HideBanner"});
    kit.BannerLoaded();  // a late load while hidden stays hidden
    EXPECT_EQ(kit.Take(), Calls{});
}

// --- Lifetime -----------------------------------------------------------------------------------

TEST_F(AdServiceTest, DisposeAndDestructionLeaveNoHandlerOnTheKit) {
    MakeService();
    // Guards the zero checks below, which would also pass if the service had never subscribed.
    EXPECT_GT(kit.OnRewardedClosed.Count() + kit.OnInterstitialClosed.Count(), 0);
    ad->Dispose();
    EXPECT_EQ(kit.OnRewardedClosed.Count(), 0);
    EXPECT_EQ(kit.OnRewarded.Count(), 0);
    EXPECT_EQ(kit.OnRewardedAvailabilityChanged.Count(), 0);
    EXPECT_EQ(kit.OnInterstitialClosed.Count(), 0);
    ShowRewardedInto(RewardedAdType::BuyHead);
    EXPECT_EQ(kit.Take(), Calls{}) << "a disposed service shows nothing";
    ad.reset();
    // The banner handler is checked after destruction, the other four right after Dispose.
    EXPECT_EQ(kit.OnBannerLoaded.Count(), 0);
    kit.BannerLoaded();  // and raising reaches nothing freed
    kit.CloseRewarded();
}

TEST_F(AdServiceTest, WithoutAKitNoAdvertIsAvailableAndNothingFails) {
    // The service reads the process-wide kit when it is made, so the kit must be removed first.
    // TearDown puts the earlier one back.
    Zorbit::DVR::SetKit(nullptr);
    MakeService();
    RecordShowing();
    storage->CurrentLevel.SetValue(3);
    EXPECT_FALSE(ad->IsRewardedAvailable().Value());
    ShowRewardedInto(RewardedAdType::LevelMultiReward);
    ad->ShowIntersitial(InterstitialAdType::AtFail);
    ad->ShowBanner();
    ad->HideBanner();
    // With no kit a rewarded request calls nothing back, not even "abort" or "closed", so a caller
    // must not wait for an answer.
    EXPECT_EQ(journal, Calls{});
    EXPECT_EQ(shown, Calls{});
    EXPECT_EQ(kit.Take(), Calls{});
    ConsoleDebugService::IsAdEnable = false;
    ShowRewardedInto(RewardedAdType::LevelMultiReward);
    EXPECT_EQ(journal, (Calls{"reward", "closed"})) << "the switch still grants";
    ad->Dispose();
}

}  // namespace
