// The debug console on the game's own scene: its entries reach the running game, the level a
// tester types is the one built, adverts switched off stay off, and clearing the saves clears
// the store but not the running game.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "framework/camera/CameraService.h"
#include "game/debug/ConsoleDebugService.h"
#include "game/level/LevelProvider.h"
#include "game/services/AdService.h"
#include "game/services/RewardedAdType.h"
#include "game/shooting/ShootLine.h"
#include "tests/game/core/GameSceneFixture.h"
#include "tests/game/services/RecordingKit.h"

namespace {

using namespace GameCoreTest;
using Zorbit::ConsoleDebugService;
using Zorbit::ConsoleEntry;

// Launches the game's scene, changes it through the console's entries and methods, and checks the
// result in the storage, the store, the camera, the shoot line and the recorded advert calls.
// Console goes through the running game, so each test calls Launch first. Entry looks an entry up
// by name and keeps the list it came from in the fixture. The advert kit and the console's
// switches outlive a single scene, so TearDown puts both back.
class ConsoleDebugServiceTest : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        // SetKit returns the kit it replaces, which is kept for TearDown. The swap comes before a
        // test's Launch, so the banner request made during start-up is recorded too.
        _fixtureKit = Zorbit::DVR::SetKit(&adverts);  // the scene's adverts go to `adverts`
    }
    void TearDown() override {
        GameSceneFixture::TearDown();
        // `adverts` is a member and dies with the fixture, so the earlier kit has to be back in
        // place before then. The base class tears down first, while the recording kit is still
        // set.
        Zorbit::DVR::SetKit(_fixtureKit);
        // The switches are static: an override left on by one test would still be on in the next
        // one in the same process.
        ConsoleDebugService::ResetSwitches();
    }

    ConsoleDebugService& Console() { return game->Console(); }
    // Counts how many of these four keys the store holds, so the result runs from 0 to 4; other
    // keys don't affect it.
    int StoreCount() {
        int n = 0;
        for (const char* key : {"CURRENTLEVEL", "MONEY", "HAPTIC", "SOUNDLEVEL"}) {
            n += store.HasKey(key) ? 1 : 0;
        }
        return n;
    }
    // The reference points into `entries`, which the next call replaces, so use it before calling
    // Entry again. An unknown name throws runtime_error, and a T that isn't the entry's kind makes
    // std::get throw bad_variant_access.
    template <class T>
    T& Entry(const std::string& name) {
        entries = Console().Entries();
        auto found = std::find_if(entries.begin(), entries.end(),
                                  [&](const ConsoleEntry& e) { return Zorbit::NameOf(e) == name; });
        if (found == entries.end()) throw std::runtime_error("no entry " + name);
        return std::get<T>(*found);
    }

    ServicesTest::RecordingKit adverts;
    std::vector<ConsoleEntry> entries;

private:
    Platform::IPublisherKit* _fixtureKit = nullptr;
};

TEST_F(ConsoleDebugServiceTest, LevelCountsFromOneAndChangeLevelBuildsTheTypedOne) {
    Launch();
    EXPECT_EQ(Console().Level(), 1) << "a fresh install plays index 0";

    const auto& provider = *scene->Find("Levels")->GetComponent<Zorbit::LevelProvider>();
    // The checks below tell the built level by its name alone, so the two levels must have
    // different names.
    ASSERT_NE(provider.GetLevel(4).GetName(), provider.GetLevel(0).GetName());
    // The console's number is one above the stored index: 5 is stored as 4.
    Console().SetLevel(5);
    EXPECT_EQ(Storage().CurrentLevel.Value(), 4);
    EXPECT_EQ(store.GetInt("CURRENTLEVEL"), 4) << "stored at once";
    EXPECT_EQ(CurrentLevel()->GetGameObject().GetName(), provider.GetLevel(0).GetName())
        << "nothing is rebuilt by the write alone";

    Console().ChangeLevel();
    Frames(2);
    EXPECT_EQ(Current(), State::MainMenu);
    EXPECT_EQ(CurrentLevel()->GetGameObject().GetName(), provider.GetLevel(4).GetName());
    EXPECT_EQ(Console().Level(), 5);

    // Taking one from 0 would give -1; the index stays at 0 instead.
    Console().SetLevel(0);
    EXPECT_EQ(Storage().CurrentLevel.Value(), 0) << "no negative index from a typo";
}

TEST_F(ConsoleDebugServiceTest, AdvertsSwitchedOffHideTheBannerAndStayOff) {
    Launch();
    adverts.BannerLoaded();  // the banner the first state asked for is up
    // Take also empties the record, so each later Take shows just the calls made since the
    // previous one.
    EXPECT_EQ(adverts.Take(),
              (std::vector<std::string>{"LoadBanner size=0 position=1", "ShowBanner"}));

    Console().SetEnableAd(false);
    EXPECT_FALSE(Console().EnableAd());
    EXPECT_EQ(adverts.Take(), std::vector<std::string>{"HideBanner"}) << "at once";

    auto& ad = Get<Zorbit::AdService>();
    std::vector<std::string> got;
    // With adverts off the reward callback runs first and then the closed one; abort is not
    // called, so the player gets the upgrade as if the advert had been watched.
    ad.ShowRewarded(
        Zorbit::RewardedAdType::Upgrade, [&] { got.push_back("reward"); },
        [&] { got.push_back("abort"); }, [&] { got.push_back("closed"); });
    ad.ShowBanner();
    Console().ChangeLevel();  // a new level build asks for adverts again
    Frames(2);
    EXPECT_EQ(got, (std::vector<std::string>{"reward", "closed"})) << "granted without an advert";
    // Matching on "Show" covers banners and other adverts alike, while calls that merely load
    // something may still appear.
    for (const std::string& call : adverts.Take()) {
        EXPECT_EQ(call.find("Show"), std::string::npos) << call;
    }

    Console().SetEnableAd(true);
    Frames(2);
    // This Take also clears the record, so the search further down can find only the ShowBanner
    // that follows the explicit request.
    for (const std::string& call : adverts.Take()) {
        EXPECT_NE(call, "ShowBanner") << "switching on shows no banner by itself";
    }
    ad.ShowBanner();
    adverts.BannerLoaded();
    const std::vector<std::string> calls = adverts.Take();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "ShowBanner"), calls.end())
        << "the flow's next request shows it again";
}

TEST_F(ConsoleDebugServiceTest, ClearAllSavesEmptiesTheStoreButNotTheRunningGame) {
    Launch();
    Console().SetCoins(250);
    Console().SetLevel(3);
    // Makes sure there is something to clear, otherwise the zero count below would prove nothing.
    ASSERT_GT(StoreCount(), 0);
    EXPECT_EQ(store.GetInt("MONEY"), 250) << "coins are stored directly";

    Console().ClearAllSaves();
    EXPECT_EQ(StoreCount(), 0);
    // The values in memory outlive the cleared keys: money stays 250 and the level stays 3, which
    // is index 2.
    EXPECT_EQ(Storage().Money.Value(), 250);
    EXPECT_EQ(Console().Level(), 3);
}

TEST_F(ConsoleDebugServiceTest, EveryEntryIsListedOnceUnderItsKind) {
    Launch();
    // Maps each entry's name to the index of its alternative in the ConsoleEntry variant, so
    // "Level" with 3 is an int property. Reordering the variant's alternatives changes these
    // numbers.
    const std::map<std::string, std::size_t> expected = {
        {"TrackOverview", 1},
        {"LevelendOverview", 1},
        {"OverrideControlParameters", 1},
        {"EnableAd", 2},
        {"EnableUI", 2},
        {"Level", 3},
        {"Coins", 3},
        {"FireDistance", 4},
        {"FireRate", 4},
        {"FireAngle", 4},
        {"FireDensity", 4},
        {"FieldOfView", 4},
        {"PlayerForwardSpeed", 4},
        {"Sensitivity", 4},
        {"GameOffset", 5},
        {"GameRotation", 5},
        {"OverviewOffset", 5},
        {"OverviewRotation", 5},
        {"BackgroundColor", 6},
        {"ChangeLevel", 7},
        {"ClearAllSaves", 7},
        {"RemoveBackgroundDecorations", 7},
    };
    std::map<std::string, std::size_t> listed;
    for (const ConsoleEntry& e : Console().Entries()) {
        if (std::holds_alternative<Zorbit::ConsoleHeading>(e)) continue;
        // emplace reports false for a name already in the map, which catches duplicates. The
        // comparison after the loop catches missing, extra and wrongly typed entries.
        EXPECT_TRUE(listed.emplace(Zorbit::NameOf(e), e.index()).second) << Zorbit::NameOf(e);
    }
    EXPECT_EQ(listed, expected) << "variant index: 1 switch, 2 bool, 3 int, 4 float, 5 vector, "
                                   "6 colour, 7 operation";
}

TEST_F(ConsoleDebugServiceTest, EntriesWriteIntoTheRunningGame) {
    Launch();
    Zorbit::ShootLine& line = *Runner().ShootLine();
    Engine::Camera& camera = Camera().CameraService().Camera();

    Entry<Zorbit::ConsoleProperty<float>>("FireDistance").Set(0.9f);
    Entry<Zorbit::ConsoleProperty<float>>("FireRate").Set(0.8f);
    Entry<Zorbit::ConsoleProperty<float>>("FireAngle").Set(0.7f);
    Entry<Zorbit::ConsoleProperty<float>>("FireDensity").Set(1.5f);
    EXPECT_FLOAT_EQ(line.__DebugDistanceFactor().Value(), 0.9f);
    EXPECT_FLOAT_EQ(line.__DebugRateFactor().Value(), 0.8f);
    EXPECT_FLOAT_EQ(line.AngleFactor().Value(), 0.7f);
    EXPECT_FLOAT_EQ(line.DensityFactor().Value(), 1.0f) << "the line clamps";
    // The getter gives the line's own value, so after 1.5 is typed the console shows the clamped
    // 1.0.
    EXPECT_FLOAT_EQ(Entry<Zorbit::ConsoleProperty<float>>("FireDensity").Get(), 1.0f);

    Entry<Zorbit::ConsoleProperty<glm::vec3>>("GameOffset").Set({1, 2, 3});
    Entry<Zorbit::ConsoleProperty<glm::vec3>>("GameRotation").Set({4, 5, 6});
    Entry<Zorbit::ConsoleProperty<glm::vec3>>("OverviewOffset").Set({7, 8, 9});
    Entry<Zorbit::ConsoleProperty<glm::vec3>>("OverviewRotation").Set({10, 11, 12});
    EXPECT_EQ(Camera()._offset, glm::vec3(1, 2, 3));
    EXPECT_EQ(Camera()._rotation, glm::vec3(4, 5, 6));
    EXPECT_EQ(Camera()._overviewOffset, glm::vec3(7, 8, 9));
    EXPECT_EQ(Camera()._overviewRotation, glm::vec3(10, 11, 12));

    Entry<Zorbit::ConsoleProperty<float>>("FieldOfView").Set(45.0f);
    Entry<Zorbit::ConsoleColor>("BackgroundColor").Set({0.1f, 0.2f, 0.3f, 1.0f});
    EXPECT_EQ(camera.fieldOfView, 45.0f);
    EXPECT_EQ(camera.backgroundColor, glm::vec4(0.1f, 0.2f, 0.3f, 1.0f));

    // These two values and the switch land in static members of the service rather than in a scene
    // object, so they are checked there.
    Entry<Zorbit::ConsoleProperty<float>>("PlayerForwardSpeed").Set(3.5f);
    Entry<Zorbit::ConsoleProperty<float>>("Sensitivity").Set(0.25f);
    *Entry<Zorbit::ConsoleSwitch>("OverrideControlParameters").Value = true;
    EXPECT_EQ(ConsoleDebugService::PlayerSpeed, 3.5f);
    EXPECT_EQ(ConsoleDebugService::ScreenSensitivity, 0.25f);
    EXPECT_TRUE(ConsoleDebugService::OverrideControlParameters);

    Entry<Zorbit::ConsoleProperty<bool>>("EnableUI").Set(false);
    EXPECT_FALSE(Canvas().GetGameObject().ActiveSelf());
    // The entry is looked up again while the canvas is inactive, so the console can still reach it
    // to switch it back on.
    EXPECT_FALSE(Entry<Zorbit::ConsoleProperty<bool>>("EnableUI").Get());
    Entry<Zorbit::ConsoleProperty<bool>>("EnableUI").Set(true);
    EXPECT_TRUE(Canvas().GetGameObject().ActiveInHierarchy());
}

TEST_F(ConsoleDebugServiceTest, ALevelBuildTakesBackTheBackgroundColourButNotTheFraming) {
    Launch();
    Engine::Camera& camera = Camera().CameraService().Camera();
    // A copy, taken before the override; `camera` is a reference and would show the new colour.
    // ChangeLevel keeps the stored index, so the same level is built and its colour can be
    // compared.
    const glm::vec4 levelColour = camera.backgroundColor;
    Console().SetBackgroundColor({1, 0, 1, 1});
    Console().SetGameOffset({0, 30, -30});
    Console().ChangeLevel();
    Frames(2);
    EXPECT_EQ(camera.backgroundColor, levelColour);
    EXPECT_EQ(Console().GameOffset(), glm::vec3(0, 30, -30));
}

TEST_F(ConsoleDebugServiceTest, RemoveBackgroundDecorationsHidesTheEnvironmentOnly) {
    Launch();
    Console().RemoveBackgroundDecorations();  // a scene without one: nothing happens

    Engine::GameObject& environment = scene->CreateGameObject("Environment");
    scene->CreateGameObject("Tree", &environment.GetTransform());
    Console().RemoveBackgroundDecorations();
    // The object is switched off rather than destroyed, so the reference to it still works here.
    EXPECT_FALSE(environment.ActiveSelf());
    EXPECT_TRUE(Canvas().GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(Runner().GetGameObject().ActiveInHierarchy());
}

}  // namespace
