// The rate-us question on the real main canvas (asked once, on the configured level) and the
// review requesters behind it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "game/services/AndroidGameReviewRequester.h"
#include "game/services/GameReviewRequesterFactory.h"
#include "game/services/MockGameReviewRequester.h"
#include "game/services/RateUsService.h"
#include "game/services/RateUsServiceConfig.h"
#include "game/ui/RateScreenUI.h"
#include "platform/review/IReviewRequester.h"
#include "tests/game/ui/MainCanvasFixture.h"

namespace {

// A review request that counts how often it was started and completes at once.
class CountingReviewRequester final : public Zorbit::IGameReviewRequester {
public:
    // The count lives in the test, which can still read it after the requester has been moved into
    // the service.
    explicit CountingReviewRequester(int& started) : _started(started) {}
    // The count goes up when the observable is subscribed to, not when it is made, so it tells how
    // many requests really ran. The lambda captures this, so the requester must still be alive at
    // that moment.
    Engine::Observable<Engine::Unit> RequestReview() override {
        return Engine::Observable<Engine::Unit>([this](Engine::Observer<Engine::Unit> observer) {
            ++_started;
            // Ends without sending a value. Nothing stays pending, hence the empty disposable.
            observer.OnCompleted();
            return Engine::EmptyDisposable();
        });
    }

private:
    int& _started;
};

class RateUsServiceTest : public GameUITest::MainCanvasFixture {
protected:
    // The question is set to level 3; the tests choose the current level through the storage.
    void SetUp() override {
        MainCanvasFixture::SetUp();
        config.ShowOnLevel = 3;
        rateUs = std::make_unique<Zorbit::RateUsService>(
            std::make_unique<CountingReviewRequester>(reviews), *canvas, config, *storage);
    }
    // The service was built on the fixture's canvas and storage, so it goes before the fixture
    // takes them down.
    void TearDown() override {
        rateUs.reset();
        MainCanvasFixture::TearDown();
    }
    bool ScreenUp() { return canvas->RateUs->GetGameObject().ActiveSelf(); }
    // Finds a button under the rate screen by its object's name; the first match wins. An unknown
    // name throws with that name in the message, so a renamed button is easy to spot.
    Engine::Button& Answer(const std::string& name) {
        for (auto* b :
             canvas->RateUs->GetGameObject().GetComponentsInChildren<Engine::Button>(true)) {
            if (b->GetGameObject().GetName() == name) return *b;
        }
        throw std::runtime_error("no button " + name);
    }
    // Opens the question (it pops in) and answers with the named button.
    void AskAndAnswer(const std::string& button) {
        rateUs->ShowIfEnable();
        // The caller must have set level 3 with the question still unanswered. A failure here
        // leaves just this helper, and the calling test goes on with its own checks.
        ASSERT_TRUE(ScreenUp());
        Seconds(0.5);
        TapOn(Answer(button));
        // Time for the screen to go away, so that the callers can check ScreenUp() right
        // afterwards.
        Seconds(0.5);
    }

    Zorbit::RateUsServiceConfig config;
    // Declared before the service, because the requester inside the service holds a reference to
    // it.
    int reviews = 0;
    std::unique_ptr<Zorbit::RateUsService> rateUs;
};

TEST_F(RateUsServiceTest, AskedExactlyOnTheConfiguredLevelUntilAnswered) {
    struct Case {
        int level;
        bool answered;
        bool canShow;
    };
    // The level must match exactly: 2 is too early and 4 is too late, so a player already past
    // level 3 is not asked. On level 3 itself the stored answer decides.
    for (const Case& c : {Case{2, false, false}, Case{3, false, true}, Case{4, false, false},
                          Case{3, true, false}}) {
        SCOPED_TRACE("level " + std::to_string(c.level) + (c.answered ? ", answered" : ""));
        storage->CurrentLevel.SetValue(c.level);
        storage->RateUsShowed.SetValue(c.answered);
        EXPECT_EQ(rateUs->CanShow(), c.canShow);
        // CanShow and ShowIfEnable must agree: the screen comes up just where CanShow said yes.
        rateUs->ShowIfEnable();
        EXPECT_EQ(ScreenUp(), c.canShow);
        // Puts the screen away between cases, so that one left open cannot pass for the next
        // case's result.
        canvas->RateUs->Hide();
        Seconds(0.5);
    }
}

TEST_F(RateUsServiceTest, ACancelMarksTheQuestionAskedAndAsksNoReview) {
    storage->CurrentLevel.SetValue(3);
    AskAndAnswer("Cancel");
    EXPECT_TRUE(storage->RateUsShowed.Value());
    EXPECT_FALSE(ScreenUp()) << "hidden after the answer";
    EXPECT_EQ(reviews, 0);
    // The level is still 3, so it is the stored flag alone that holds the question back.
    rateUs->ShowIfEnable();
    EXPECT_FALSE(ScreenUp()) << "asked once per installation";
}

TEST_F(RateUsServiceTest, AnOkStartsOneReviewRequest) {
    storage->CurrentLevel.SetValue(3);
    AskAndAnswer("Ok");
    // Counted on subscription, so 1 means that the service really ran the request, and ran it
    // once.
    EXPECT_EQ(reviews, 1);
    EXPECT_TRUE(storage->RateUsShowed.Value());
    EXPECT_FALSE(ScreenUp());
    EXPECT_FALSE(rateUs->CanShow());
}

// --- Review requesters ----------------------------------------------------------------------

class CountingPlatformReview final : public Platform::IReviewRequester {
public:
    void RequestReview() override { ++requests; }
    int requests = 0;
};

TEST(GameReviewRequesters, ThePlatformIsAskedOncePerRunOfTheRequest) {
    // Shared, so the test can read the count while the requester holds the platform object too.
    auto platform = std::make_shared<CountingPlatformReview>();
    Zorbit::AndroidGameReviewRequester requester(platform);
    Engine::Observable<Engine::Unit> request = requester.RequestReview();
    EXPECT_EQ(platform->requests, 0) << "nothing until it runs";
    int values = 0;
    bool completed = false;
    request.Subscribe([&] { ++values; }, [&] { completed = true; });
    EXPECT_EQ(platform->requests, 1);
    EXPECT_TRUE(completed);
    EXPECT_EQ(values, 0) << "the outcome is not reported";
    // A request can be run again: the second subscription takes the platform count from 1 to 2.
    request.Subscribe([] {});
    EXPECT_EQ(platform->requests, 2);
}

TEST(GameReviewRequesters, TheMockEndsAtOnce) {
    Zorbit::MockGameReviewRequester mock;
    bool completed = false;
    mock.RequestReview().Subscribe([] {}, [&] { completed = true; });
    // No frame has run, so the completion must have come from within Subscribe.
    EXPECT_TRUE(completed);
}

TEST(GameReviewRequesters, TheFactoryMakesANewPlatformRequesterEachTime) {
    auto first = Zorbit::GameReviewRequesterFactory::Create();
    auto second = Zorbit::GameReviewRequesterFactory::Create();
    // Both requesters are alive here, so different addresses prove two separate objects.
    EXPECT_NE(first.get(), second.get());
    EXPECT_NE(dynamic_cast<Zorbit::AndroidGameReviewRequester*>(first.get()), nullptr);
    bool completed = false;
    first->RequestReview().Subscribe([] {}, [&] { completed = true; });  // the desktop stand-in
    EXPECT_TRUE(completed);
}

}  // namespace
