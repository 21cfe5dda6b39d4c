/*
 * Drives PublisherKit by hand through its advert, banner, analytics and remote config behaviour.
 * The fixture subscribes to the kit's events and writes them down in order, and time moves only
 * when a test calls Update or Run. Showing an advert raises nothing inside the call; events follow
 * from a later Update or from CloseAd. While a full-screen advert is up the kit also holds the
 * global Engine::Time scale at zero, so tests that touch Engine::Time reset it. Analytics are read
 * back from a file in a temporary folder or from captured standard output.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "platform/publisher/PublisherKit.h"
#include "tests/platform/TempDir.h"

using namespace Platform;
using Engine::LogCapture;
using Engine::LogLevel;

namespace {

// A kit whose events are written down in the order they arrive.
class PublisherKitTest : public testing::Test {
protected:
    // Options() reads dir, so dir must be declared before kit to be constructed by the time this
    // runs.
    PublisherKitTest() : kit(Options()) {
        kit.OnBannerLoaded.Add([this](const AdInfo& i) { Note("bannerLoaded", i); });
        kit.OnInterstitialClosed.Add([this](const AdInfo& i) { Note("interstitialClosed", i); });
        kit.OnRewardedClosed.Add([this](const AdInfo& i) { Note("rewardedClosed", i); });
        kit.OnRewarded.Add([this](const AdReward& r, const AdInfo& i) {
            // Name, amount and placement are joined into one string, so a single comparison checks
            // the whole reward, as in "rewarded:coins:50:double_coins".
            Note("rewarded:" + r.Name + ":" + std::to_string(r.Amount) + ":" + r.PlacementName, i);
        });
        kit.OnRewardedAvailabilityChanged.Add([this](bool available, const AdInfo& i) {
            Note(available ? "available" : "unavailable", i);
        });
    }

    PublisherKitOptions Options() const {
        PublisherKitOptions o;
        o.dataDir = dir.Path();
        o.rewardName = "coins";
        o.rewardAmount = 50;
        return o;
    }

    void Note(const std::string& what, const AdInfo& info) {
        // Both lists grow together, so an index means the same event in each until a test clears
        // events alone.
        events.push_back(what);
        infos.push_back(info);
    }

    // Steps the kit by whole frames of 1/60 s for `seconds`.
    void Run(float seconds) {
        // Adding one half rounds to the nearest frame: 0.05 s gives 3 frames and 2.95 s gives 177,
        // despite float error in the product.
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) kit.Update(1.0f / 60.0f);
    }

    // Reads the file while the kit is still alive, so each line must have reached the disk when it
    // was tracked. A missing file gives an empty list.
    std::vector<nlohmann::json> AnalyticsLines() const {
        std::vector<nlohmann::json> lines;
        std::ifstream in(dir.Path() / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) {
            lines.push_back(nlohmann::json::parse(line));  // throws, failing, if not JSON
        }
        return lines;
    }

    TempDir dir;
    PublisherKit kit;
    std::vector<std::string> events;
    std::vector<AdInfo> infos;
};

TEST_F(PublisherKitTest, EarnedRewardedRaisesRewardedThenClosed) {
    kit.ShowRewardedVideo("double_coins");
    EXPECT_TRUE(events.empty());  // nothing inside the game's call
    // 4.9 s and then 0.2 s fall on either side of the 5 s the advert must run before the reward is
    // earned.
    Run(4.9f);
    EXPECT_FALSE(kit.Overlay().rewardEarned);
    EXPECT_GT(kit.Overlay().secondsLeft, 0.0f);
    Run(0.2f);
    EXPECT_TRUE(kit.Overlay().rewardEarned);
    events.clear();  // availability dropped while the advert was up
    EXPECT_TRUE(kit.CloseAd());
    EXPECT_EQ(events, (std::vector<std::string>{"rewarded:coins:50:double_coins", "rewardedClosed",
                                                "available"}));
    // Only events was cleared, so infos still begins with the entry for the earlier availability
    // drop, and index 1 is the reward.
    EXPECT_EQ(infos[1].Type, AdType::RewardedVideo);
    EXPECT_EQ(infos[1].PlacementType, PlacementType::Default);
    EXPECT_EQ(kit.Overlay().kind, AdOverlayKind::None);
}

TEST_F(PublisherKitTest, RewardedClosedEarlyIsAbortedWithClosedAlone) {
    kit.ShowRewardedVideo("double_coins");
    Run(2.0f);
    events.clear();
    // A rewarded advert can be closed at any moment, unlike an interstitial; closing before 5 s
    // just forfeits the reward.
    EXPECT_TRUE(kit.CloseAd());
    EXPECT_EQ(events, (std::vector<std::string>{"rewardedClosed", "available"}));
    Run(10.0f);  // nothing is owed later
    EXPECT_EQ(events.size(), 2u);
}

// The game stands still under a full-screen advert and runs on at its own scale once it closes,
// whether it was earned, aborted or an interstitial; the kit's countdown runs meanwhile.
TEST_F(PublisherKitTest, GameTimeStandsStillWhileAnAdvertIsOnScreen) {
    // The time scale is global, so the test starts from a known state and resets it at the end. A
    // scale of 0.5 rather than 1 shows that the previous value is restored, not a default.
    Engine::Time::Reset();
    Engine::Time::SetTimeScale(0.5f);
    kit.ShowRewardedVideo("reward_head");
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    Run(5.1f);
    EXPECT_TRUE(kit.Overlay().rewardEarned) << "the countdown runs on unscaled time";
    float scaleWhenRewarded = -1.0f;
    // Samples the scale inside the handler, because checking it after CloseAd could not tell
    // whether it was restored before or after the handlers ran.
    kit.OnRewarded.Add(
        [&](const AdReward&, const AdInfo&) { scaleWhenRewarded = Engine::Time::TimeScale(); });
    EXPECT_TRUE(kit.CloseAd());
    EXPECT_EQ(scaleWhenRewarded, 0.5f) << "the reward's handlers run with the game moving";
    EXPECT_EQ(Engine::Time::TimeScale(), 0.5f);

    kit.ShowRewardedVideo("reward_head");
    // If this refused call saved the scale again it would save 0, and closing would leave the game
    // frozen.
    kit.ShowInterstitial("level_end");  // refused while one is up: nothing more to undo
    Run(1.0f);
    EXPECT_TRUE(kit.CloseAd());  // aborted
    EXPECT_EQ(Engine::Time::TimeScale(), 0.5f);

    {
        // The inner scope destroys this kit with its advert still open, so the destructor has to
        // restore the scale.
        PublisherKit other(Options());
        other.ShowInterstitial("level_end");
        EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    }
    EXPECT_EQ(Engine::Time::TimeScale(), 0.5f) << "a kit that goes away lets time run again";
    Engine::Time::Reset();
}

TEST_F(PublisherKitTest, InterstitialIsNotClosableBeforeItsCountdown) {
    kit.ShowInterstitial("level_end");
    EXPECT_FALSE(kit.IsInterstitialAvailable());
    // One full-screen advert blocks both kinds, so the rewarded video is unavailable too.
    EXPECT_FALSE(kit.IsRewardedVideoAvailable());
    EXPECT_FALSE(kit.Overlay().closable);
    EXPECT_FALSE(kit.CloseAd());
    Run(2.95f);
    EXPECT_FALSE(kit.Overlay().closable);
    EXPECT_FALSE(kit.CloseAd());
    EXPECT_EQ(kit.Overlay().kind, AdOverlayKind::Interstitial);
    // 177 frames have run; these 3 make 180, which is the full 3 s countdown.
    Run(0.05f);
    EXPECT_TRUE(kit.Overlay().closable);
    events.clear();
    EXPECT_TRUE(kit.CloseAd());
    EXPECT_EQ(events, (std::vector<std::string>{"interstitialClosed", "available"}));
    EXPECT_FALSE(kit.CloseAd());  // nothing left to close
}

TEST_F(PublisherKitTest, ShowingWhileUnavailableClosesAtTheNextUpdate) {
    kit.SetInterstitialAvailable(false);
    EXPECT_FALSE(kit.IsInterstitialAvailable());
    kit.ShowInterstitial("level_end");
    kit.SetRewardedAvailable(false);
    events.clear();
    kit.ShowRewardedVideo("double_coins");
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(kit.Overlay().kind, AdOverlayKind::None);
    // A zero step is enough: the owed closed events wait for the next Update, not for time to
    // pass. They arrive in the order the adverts were requested.
    kit.Update(0.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"interstitialClosed", "rewardedClosed"}));
}

TEST_F(PublisherKitTest, RewardedAvailabilityEventFollowsTheSetting) {
    kit.SetRewardedAvailable(true);  // unchanged: no event
    kit.SetRewardedAvailable(false);
    kit.SetRewardedAvailable(false);
    EXPECT_FALSE(kit.IsRewardedVideoAvailable());
    kit.SetRewardedAvailable(true);
    // No Update is called here, so the setter raises the event itself, and only when the value
    // really changes.
    EXPECT_EQ(events, (std::vector<std::string>{"unavailable", "available"}));
    EXPECT_EQ(infos[0].Type, AdType::RewardedVideo);
}

TEST_F(PublisherKitTest, ClosedHandlerMayDisposeTheWrapperAndShowTheNextAdvert) {
    // The game's rewarded wrapper removes its handlers on close; the next advert may be
    // shown from the same handler.
    std::vector<std::string> wrapper;
    // Captured by reference below, so the handler sees the tokens that Add assigns after the
    // lambdas are made.
    KitEvent<const AdInfo&>::Token closed = 0;
    KitEvent<const AdReward&, const AdInfo&>::Token rewarded = 0;
    rewarded = kit.OnRewarded.Add([&](const AdReward&, const AdInfo&) { wrapper.push_back("r"); });
    closed = kit.OnRewardedClosed.Add([&](const AdInfo&) {
        wrapper.push_back("c");
        kit.OnRewarded.Remove(rewarded);
        kit.OnRewardedClosed.Remove(closed);
        // This is accepted only if the kit has already taken down the rewarded advert when it
        // raises the closed event; otherwise the show would be refused and the overlay check below
        // would fail.
        kit.ShowInterstitial("after_reward");
    });
    kit.ShowRewardedVideo("double_coins");
    Run(5.0f);
    kit.CloseAd();
    EXPECT_EQ(wrapper, (std::vector<std::string>{"r", "c"}));
    EXPECT_EQ(kit.Overlay().kind, AdOverlayKind::Interstitial);
    EXPECT_EQ(kit.OnRewardedClosed.Count(), 1);  // the fixture's own handler
}

TEST_F(PublisherKitTest, BannerLoadsAtTheNextUpdateAndShowsOnceLoaded) {
    // Showing comes before loading on purpose: the kit has to remember the request and make the
    // banner visible once the load completes.
    kit.ShowBanner();
    kit.LoadBanner(BannerSize::Standard, BannerPosition::Bottom, "");
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(kit.IsBannerVisible());
    kit.Update(1.0f / 60.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"bannerLoaded"}));
    EXPECT_EQ(infos[0].Type, AdType::Banner);
    EXPECT_TRUE(kit.IsBannerVisible());
    kit.HideBanner();
    EXPECT_FALSE(kit.IsBannerVisible());
}

TEST_F(PublisherKitTest, AnalyticsLinesAreJsonWithTheRecordedFields) {
    Engine::Time::Reset();
    // Gives the recorded time a known value, 1.5, which the first line must carry.
    Engine::Time::Advance(1.5);
    kit.TrackProgressionEvent(ProgressionStatus::Complete, "Level_3", "Arena");
    kit.TrackProgressionEvent(ProgressionStatus::Start, "Level_4");
    // The quote and the newline must be escaped in the file, or the entry would break across two
    // lines and fail to parse.
    kit.TrackDesignEvent("gun_upgrade \"a\"\n", 0.1f);
    Engine::Time::Reset();

    const auto lines = AnalyticsLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["kind"], "progression");
    EXPECT_DOUBLE_EQ(lines[0]["time"].get<double>(), 1.5);
    // Compared as parsed JSON, so key order and spacing do not matter, but an extra or missing
    // field does.
    EXPECT_EQ(lines[0]["fields"], nlohmann::json::parse(R"({"status": "Complete",
        "progression01": "Level_3", "progression02": "Arena", "score": 0})"));
    // An omitted second level leaves the key out altogether instead of writing an empty value.
    EXPECT_FALSE(lines[1]["fields"].contains("progression02"));
    EXPECT_EQ(lines[2]["kind"], "design");
    EXPECT_EQ(lines[2]["fields"]["eventName"], "gun_upgrade \"a\"\n");
    // The float must be written in its short form; widened straight to double, 0.1f would print as
    // 0.10000000149011612.
    EXPECT_EQ(lines[2]["fields"]["value"].dump(), "0.1");
}

TEST(PublisherKitFiles, AnalyticsFailureWarnsOnceAndCarriesOn) {
    // Capture starts before the kit is built, so a warning from the constructor would be counted
    // as well.
    LogCapture log;
    PublisherKitOptions o;
    o.dataDir = "/nonexistent-zorbit-folder/deeper";
    PublisherKit kit(o);
    kit.TrackDesignEvent("a", 1.0f);
    kit.TrackDesignEvent("b", 2.0f);
    kit.ShowInterstitial("x");  // adverts still work without analytics
    EXPECT_EQ(kit.Overlay().kind, AdOverlayKind::Interstitial);
    // Two events fail to be written, yet only one warning may appear.
    EXPECT_EQ(log.Count(LogLevel::Warning, "analytics.jsonl"), 1);
}

TEST(PublisherKitFiles, AnalyticsOnStandardOutputPrintLinesAndWriteNoFile) {
    TempDir dir;
    PublisherKitOptions o;
    o.dataDir = dir.Path();
    o.analyticsToStandardOutput = true;
    PublisherKit kit(o);
    ::testing::internal::CaptureStdout();
    kit.TrackProgressionEvent(ProgressionStatus::Start, "Level_1");
    kit.TrackDesignEvent("upgrade", 2.0f);
    const std::string out = ::testing::internal::GetCapturedStdout();

    std::vector<nlohmann::json> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        // rfind with position 0 works as a starts-with test. The prefix is 11 characters long,
        // which is where the JSON begins.
        ASSERT_EQ(line.rfind("analytics: ", 0), 0u) << line;
        lines.push_back(nlohmann::json::parse(line.substr(11)));
    }
    ASSERT_EQ(lines.size(), 2u) << out;
    EXPECT_EQ(lines[0]["kind"], "progression");
    EXPECT_EQ(lines[0]["fields"]["progression01"], "Level_1");
    EXPECT_EQ(lines[1]["fields"]["eventName"], "upgrade");
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "analytics.jsonl"));
}

TEST(PublisherKitFiles, RemoteConfigPathOptionWinsOverTheDataFolder) {
    TempDir dir;
    dir.Write(dir.Path() / "remote-config.json", R"({"level_loop": 1})");
    dir.Write(dir.Path() / "other.json", R"({"level_loop": 2})");
    PublisherKitOptions o;
    o.dataDir = dir.Path();
    // A new kit is built for each read, so each takes its options afresh. The default of 0 is in
    // neither file, so it would reveal a config that was not loaded.
    EXPECT_EQ(PublisherKit(o).GetRemoteInt("level_loop", 0), 1);
    o.remoteConfigPath = dir.Path() / "other.json";
    EXPECT_EQ(PublisherKit(o).GetRemoteInt("level_loop", 0), 2);
}

}  // namespace
