// The advert service, its analytics observer and the level analytics on the real local kit:
// one level with an interstitial and an earned rewarded advert, in the order the analytics log
// records them, and the pause that the rewarded close starts.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/services/AdAnalyticObserver.h"
#include "game/services/VeltoAnalytic.h"
#include "game/storage/DVR.h"
#include "platform/publisher/PublisherKit.h"
#include "tests/game/services/AdServiceFixture.h"
#include "tests/platform/TempDir.h"

namespace {

using Zorbit::InterstitialAdType;
using Zorbit::LevelResultOption;
using Zorbit::RewardedAdType;

// The fixture's service, on a real kit that writes its analytics log into a fresh folder.
class PublisherKitAdvertsTest : public ServicesTest::AdServiceFixture {
protected:
    // The kit is put into DVR before the advert service is made, and the observer comes last
    // because it is built from both the service and the analytics.
    void SetUp() override {
        AdServiceFixture::SetUp();
        Platform::PublisherKitOptions options;
        // Log() reads analytics.jsonl back from this same folder.
        options.dataDir = dir.Path();
        realKit = std::make_unique<Platform::PublisherKit>(options);
        realKit->AttachToFrame();
        Zorbit::DVR::SetKit(realKit.get());  // the fixture puts its own kit back afterwards
        // This index is where "Level 1" and "Levels:Duration:1" in the expected log come from.
        storage->CurrentLevel.SetValue(1);
        analytic = std::make_unique<Zorbit::VeltoAnalytic>(*storage);
        MakeService();
        observer = std::make_unique<Zorbit::AdAnalyticObserver>(*ad, *analytic);
        observer->Initialize();
    }
    // Takes things down from user to used: the observer was built on the service and the
    // analytics, and the analytics on the fixture's storage. The real kit goes last, because DVR
    // keeps a raw pointer to it until the fixture's TearDown has put its own kit back.
    void TearDown() override {
        observer->Dispose();
        ad->Dispose();
        observer.reset();
        ad.reset();
        analytic.reset();
        AdServiceFixture::TearDown();
        realKit.reset();
    }

    // Each analytics line as "kind: what", in file order.
    std::vector<std::string> Log() const {
        // If the log file does not exist, the loop ends at once and the result is empty. A line
        // that is not valid JSON makes parse throw, which fails the test.
        std::vector<std::string> lines;
        std::ifstream in(dir.Path() / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) {
            const nlohmann::json entry = nlohmann::json::parse(line);
            const nlohmann::json& f = entry["fields"];
            const std::string kind = entry["kind"];
            if (kind == "ad") {
                lines.push_back("ad: " + f["event"].get<std::string>() + " " +
                                f["adType"].get<std::string>() + " " +
                                f["placementName"].get<std::string>());
            } else if (kind == "design") {
                // The event's value is left out, so the measured level duration needs no exact
                // number in the expectation.
                lines.push_back("design: " + f["eventName"].get<std::string>());
            } else {
                // A kind other than "ad" or "design" lands here. Without a second text the line
                // ends in a space, as in "progression: Start Level 1 ".
                lines.push_back("progression: " + f["status"].get<std::string>() + " " +
                                f["progression01"].get<std::string>() + " " +
                                f.value("progression02", std::string()));
            }
        }
        return lines;
    }

    // Declared before the kit, so the folder outlives the kit that writes into it.
    TempDir dir;
    std::unique_ptr<Platform::PublisherKit> realKit;
    std::unique_ptr<Zorbit::VeltoAnalytic> analytic;
    std::unique_ptr<Zorbit::AdAnalyticObserver> observer;
};

TEST_F(PublisherKitAdvertsTest, ALevelWithAnInterstitialAndAnEarnedRewardIsLoggedInOrder) {
    // One shared list for the three callbacks, so that their order is checked as well as which of
    // them ran.
    std::vector<std::string> callbacks;
    analytic->StartLevel();
    ad->ShowIntersitial(InterstitialAdType::AtFail);
    Seconds(3.1);
    // An assertion, because the rest needs the overlay gone: a refused close would leave the
    // interstitial up when the rewarded advert is asked for.
    ASSERT_TRUE(realKit->CloseAd());

    ASSERT_TRUE(ad->IsRewardedAvailable().Value());
    ad->ShowRewarded(
        RewardedAdType::LevelMultiReward, [&] { callbacks.push_back("reward"); },
        [&] { callbacks.push_back("abort"); }, [&] { callbacks.push_back("closed"); });
    Seconds(5.1);
    EXPECT_FALSE(ad->IsRewardedAvailable().Value()) << "the kit reports the advert on screen";
    ASSERT_TRUE(realKit->CloseAd());
    // An earned advert calls the reward first and the close after it; "abort" must be absent.
    EXPECT_EQ(callbacks, (std::vector<std::string>{"reward", "closed"}));
    EXPECT_TRUE(ad->IsRewardedAvailable().Value());

    ad->ShowIntersitial(InterstitialAdType::AfterFight);  // within the pause: dropped
    // Asks the kit itself, so the dropped call is seen to have opened nothing. The log below has
    // no is-after-fight line either.
    EXPECT_EQ(realKit->Overlay().kind, Platform::AdOverlayKind::None);
    analytic->FinishLevel(LevelResultOption::Complete);

    // The two advert kinds are tracked at different moments: the interstitial's design line
    // follows its "shown" line, while the rewarded one waits for "rewarded". The duration comes
    // before the Complete line.
    EXPECT_EQ(Log(), (std::vector<std::string>{
                         "progression: Start Level 1 ",
                         "ad: shown Interstitial is-at-fail",
                         "design: Ad Interstitial:Name is-at-fail:Level 1",
                         "ad: closed Interstitial is-at-fail",
                         "ad: shown RewardedVideo LevelMultiReward",
                         "ad: rewarded RewardedVideo LevelMultiReward",
                         "design: Ad RewardedVideo:Name LevelMultiReward:Level 1",
                         "ad: closed RewardedVideo LevelMultiReward",
                         "design: Levels:Duration:1",
                         "progression: Complete Level 1 Status Complete",
                     }));
}

TEST_F(PublisherKitAdvertsTest, TheBannerAskedForAtStartShowsOnceLoaded) {
    // Both requests come before the banner has loaded, so nothing is visible until frames have
    // run.
    ad->ShowBanner();
    ad->ShowBanner();
    EXPECT_FALSE(realKit->IsBannerVisible());
    Seconds(0.05);
    EXPECT_TRUE(realKit->IsBannerVisible());
    EXPECT_EQ(realKit->GetBannerPosition(), Platform::BannerPosition::Bottom);
    // Hiding takes effect at once, with no frame in between.
    ad->HideBanner();
    EXPECT_FALSE(realKit->IsBannerVisible());
}

}  // namespace
