// The interstitial requester on its own: the order of its checks and its two programming errors.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/services/IInterstitialAd.h"
#include "game/services/InterstitialAdRequester.h"
#include "game/services/InterstitialAdType.h"

namespace {

using Zorbit::InterstitialAdRequester;
using Zorbit::InterstitialAdType;

// An interstitial that writes down what it was asked to show and agrees while `willShow`.
class ScriptedInterstitial final : public Zorbit::IInterstitialAd {
public:
    Engine::Observable<Engine::Unit> OnClosed() const override { return {}; }
    bool IsAvailable() const override { return willShow; }
    // The name is written down before the answer is given, so refused requests are visible in
    // `asked` too.
    bool TryShow(const std::string& placementName) override {
        asked.push_back(placementName);
        return willShow;
    }
    void UpdateTimer(float) override {}

    // Answers both IsAvailable and TryShow, so a refusing interstitial also reports itself as
    // unavailable.
    bool willShow = true;
    std::vector<std::string> asked;
};

// Puts a real requester on the scripted interstitial. `asked` shows whether a request got as far
// as the interstitial, and `shown` whether the requester announced it, so a test can tell at which
// check a request stopped.
class InterstitialAdRequesterTest : public ::testing::Test {
protected:
    InterstitialAdRequesterTest() {
        _subscription = requester.Showing.Subscribe(
            [this](const std::string& placement) { shown.push_back(placement); });
    }
    ScriptedInterstitial interstitial;
    // Built from the interstitial, so it must stay declared below it.
    InterstitialAdRequester<InterstitialAdType> requester{interstitial};
    std::vector<std::string> shown;

private:
    // Declared last and so destroyed first, while the requester and the `shown` list that its
    // handler writes to still exist.
    Engine::Disposable _subscription;
};

TEST_F(InterstitialAdRequesterTest, EachCheckStopsTheRequestInItsTurn) {
    bool global = true;
    bool moment = true;
    // The conditions capture the flags by reference and are bound once, so changing a flag between
    // rows changes what the next Show finds.
    requester.WithGlobalCondition([&] { return global; })
        .Bind(InterstitialAdType::AtFail, "fail", [&] { return moment; });
    struct Case {
        const char* name;
        bool global, moment, willShow;
        bool asksInterstitial, emits;
    };
    // A row that fails a condition must not reach the interstitial at all. In the last row it is
    // asked and refuses, so it is asked once but nothing is announced.
    for (const Case& c : {Case{"all pass", true, true, true, true, true},
                          Case{"global fails", false, true, true, false, false},
                          Case{"moment fails", true, false, true, false, false},
                          Case{"interstitial refuses", true, true, false, true, false}}) {
        SCOPED_TRACE(c.name);
        global = c.global;
        moment = c.moment;
        interstitial.willShow = c.willShow;
        interstitial.asked.clear();
        shown.clear();
        requester.Show(InterstitialAdType::AtFail);
        EXPECT_EQ(interstitial.asked.size(), c.asksInterstitial ? 1u : 0u);
        EXPECT_EQ(shown.size(), c.emits ? 1u : 0u);
        if (c.emits) {
            EXPECT_EQ(shown.front(), "fail");
        }
    }
}

TEST_F(InterstitialAdRequesterTest, EmptyConditionsCountAsFalse) {
    EXPECT_FALSE(InterstitialAdRequester<InterstitialAdType>::TryCompleteCondition({}));
    // This moment's own condition holds, so the missing global condition alone stops the first
    // request. The second request turns it round: the global condition holds and the moment's is
    // empty.
    requester.Bind(InterstitialAdType::AtFail, "fail", [] { return true; });
    requester.Show(InterstitialAdType::AtFail);  // no global condition yet
    EXPECT_TRUE(interstitial.asked.empty());
    requester.WithGlobalCondition([] { return true; })
        .Bind(InterstitialAdType::AfterFight, "after", {});
    requester.Show(InterstitialAdType::AfterFight);
    EXPECT_TRUE(interstitial.asked.empty());
}

TEST_F(InterstitialAdRequesterTest, BindingAKeyTwiceRaises) {
    requester.Bind(InterstitialAdType::BeforeFight, "one", [] { return true; });
    // Caught by hand so that the message can be compared; FAIL covers the case where nothing is
    // thrown.
    try {
        requester.Bind(InterstitialAdType::BeforeFight, "two", [] { return true; });
        FAIL() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "The request with key BeforeFight already exist");
    }
}

TEST_F(InterstitialAdRequesterTest, AnUnboundKeyRaisesOnlyPastTheGlobalCondition) {
    bool global = false;
    requester.WithGlobalCondition([&] { return global; });
    // The global condition is checked before the key is looked up, so while it is false an unbound
    // key goes unnoticed. Once it is true, the same call raises.
    EXPECT_NO_THROW(requester.Show(InterstitialAdType::AfterFight));
    global = true;
    try {
        requester.Show(InterstitialAdType::AfterFight);
        FAIL() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "The request with key AfterFight hasn`t exist");
    }
}

TEST(InterstitialAdRequesterKeys, KeysWithoutANameAreWrittenAsNumbers) {
    ScriptedInterstitial interstitial;
    // An int key has no name to print, so the message must hold its digits, where an enum key
    // gives its name.
    InterstitialAdRequester<int> requester(interstitial);
    requester.Bind(7, "seven", [] { return true; });
    EXPECT_THROW(
        {
            try {
                requester.Bind(7, "again", [] { return true; });
            } catch (const std::logic_error& e) {
                EXPECT_STREQ(e.what(), "The request with key 7 already exist");
                // Thrown on so that the outer EXPECT_THROW sees it; swallowing it here would fail
                // the test.
                throw;
            }
        },
        std::logic_error);
}

}  // namespace
