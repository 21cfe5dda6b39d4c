// The haptics service, and the effects service on a runner with real heads, real audio channels
// (silent mixer) and a haptics device that records its pulses. Sounds are observed through the
// channels and the service's two looping sounds, never listened to.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Destroy.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/ui/Text.h"
#include "game/character/CharacterLoseService.h"
#include "game/character/CharacterTrigger.h"
#include "game/core/MainCanvas.h"
#include "game/heads/HeadTrigger.h"
#include "game/level/LevelHeadsContainer.h"
#include "game/presentation/AudioChannel.h"
#include "game/presentation/AudioService.h"
#include "game/presentation/FXService.h"
#include "game/presentation/GameSounds.h"
#include "game/presentation/HapticService.h"
#include "game/presentation/ShootFXServiceConfig.h"
#include "game/shooting/CharacterShooter.h"
#include "game/shooting/ShootLine.h"
#include "game/storage/GameStorage.h"
#include "game/track/Coin.h"
#include "game/track/Gate.h"
#include "game/track/SandWallTrigger.h"
#include "game/ui/RewardPraiseConfig.h"
#include "game/ui/RewardPraiseService.h"
#include "game/ui/RewardPraiseUI.h"
#include "platform/haptics/Haptics.h"
#include "platform/haptics/IHapticDevice.h"
#include "tests/game/presentation/FXFixture.h"

namespace {

using Platform::HapticKind;
using Zorbit::AudioChannelType;
using Zorbit::FXService;
using Zorbit::Head;
using Zorbit::ShootFXServiceConfig;
using Zorbit::SoundData;
using Zorbit::WaterShootable;
using ShootableType = WaterShootable::Type;

using FXTest::RecordingDevice;

// A sound of its own clip, so that records compare unequal to each other.
SoundData Named(const char* name) {
    return SoundData(
        {std::make_shared<Engine::AudioClip>(name, 1, std::vector<float>(2400, 0.5f))});
}

// --- the haptics setting ---

TEST(HapticServiceTest, EachPulseFollowsTheStoredSettingAtItsCall) {
    Engine::MemoryKeyValueStore store;
    Engine::Scene scene;
    auto& storage = scene.CreateGameObject("Storage").AddComponent<Zorbit::GameStorage>();
    storage.SetStore(store);
    std::vector<Platform::HapticPulse> played;
    // The service owns the haptics, which own the device, and the device writes into `played` by
    // reference. The list is declared first so that it outlives them.
    Zorbit::HapticService haptic(
        storage, std::make_unique<Platform::Haptics>(std::make_unique<RecordingDevice>(played)));

    haptic.Haptic(HapticKind::Heavy);
    EXPECT_TRUE(played.empty()) << "before the settings are loaded the setting is off";

    storage.Load();  // a fresh install has haptics on
    haptic.Haptic(HapticKind::Heavy);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].milliseconds, Platform::PulseFor(HapticKind::Heavy).milliseconds);

    storage.Haptic.SetValue(false);
    haptic.Haptic(HapticKind::Selection);
    // The count stays at 1, so the pulse asked for while the setting is off is dropped.
    EXPECT_EQ(played.size(), 1u);

    storage.Haptic.SetValue(true);
    haptic.Haptic(HapticKind::Selection);
    // Going from 1 to 2, not 3, shows that the dropped pulse was not kept back and played once the
    // setting returned.
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[1].milliseconds, Platform::PulseFor(HapticKind::Selection).milliseconds);
    EXPECT_EQ(played[1].strength, Platform::PulseFor(HapticKind::Selection).strength);
}

// --- the effects service ---

class FXServiceTest : public FXTest::FXFixture {
protected:
    void SetUp() override {
        // The order of this set-up matters: `config` is filled before the base builds its objects
        // from it, and `fxConfig` before StartFX builds the effects service.
        config.ShoutSounds = {shout};
        HeadFixture::SetUp();
        // Round distances keep the loudness easy to work out: the front range is 15 m long and the
        // back range 6 m.
        fxConfig.MinMaxShoutFrontDistance = {5.0f, 20.0f};
        fxConfig.MinMaxShoutBackDistance = {2.0f, 8.0f};
        fxConfig.PraiseDistance = 3.0f;
        StartFX();
        levelHeads = &scene->CreateGameObject("Heads").AddComponent<Zorbit::LevelHeadsContainer>();
        Agent().UpdatePosition();  // the body, and with it the gun, at z = 50
    }
    void TearDown() override {
        // The effects service refers to the character and services of the base fixture, so it is
        // disposed and released while they still exist.
        StopFX();
        HeadFixture::TearDown();
    }

    // A started thirsty head `ahead` metres along the track from the runner, off to the side.
    Head& LevelHead(float ahead) {
        // The runner stands at z = 50, so 10 metres ahead means z = 60 and -5 means z = 45.
        Head& head = Spawn(HeadTest::ThreeStageHead(), {1.5f, 0.0f, 50.0f + ahead});
        // Tests hand this container to the service's Start, so being its child makes the head one
        // of the level's heads.
        head.GetTransform().SetParent(&levelHeads->GetTransform());
        Frames(1);
        return head;
    }
    // Targets of the given types side by side across the gun's fan, 3 m ahead, left to right.
    void TargetsAhead(const std::vector<ShootableType>& types) {
        const Engine::Transform& muzzle = *character->ShootLine()->_startPoint;
        // The targets share 2.4 m evenly. Two types get 1.2 m each, with centres at -0.6 and 0.6;
        // a single one is centred at 0 and covers the whole width.
        const float width = 2.4f / static_cast<float>(types.size());
        for (std::size_t i = 0; i < types.size(); ++i) {
            const float side = -1.2f + width * (static_cast<float>(i) + 0.5f);
            Engine::GameObject& object = scene->CreateGameObject("Target");
            object.GetTransform().SetPosition(muzzle.Position() + muzzle.Forward() * 3.0f +
                                              muzzle.Right() * side);
            // Each box takes 95% of its share: with two targets they are 1.14 m wide with 6 cm
            // between them, so neighbours do not touch.
            object.AddComponent<Engine::BoxCollider>(glm::vec3(0.0f),
                                                     glm::vec3(width * 0.95f, 3.0f, 0.5f));
            object.AddComponent<WaterShootable>()._type = types[i];
            targets.push_back(&object);
        }
    }
    void ClearTargets() {
        for (Engine::GameObject* target : targets) Engine::Destroy(*target);
        targets.clear();
        // The frame lets the removal take effect before the next shot. It also advances the
        // effects service, so a caller that counts frames has to include it.
        Frames(1);
    }
    // Steps no frame, so a check straight after it sees what the service does in answer to the
    // shot itself.
    void Shot() { character->Shooter()->Shoot(0.1f); }

    // The runner's trigger touches a new object that carries T (set up by `setUp` first).
    template <class T>
    T& Touch(const std::function<void(T&)>& setUp = {}) {
        Engine::GameObject& object = scene->CreateGameObject("Touched");
        auto& collider = object.AddComponent<Engine::BoxCollider>();
        collider.SetIsTrigger(true);
        T& component = object.AddComponent<T>();
        // The component is filled in before the trigger runs, because the handler reads it during
        // that call.
        if (setUp) setUp(component);
        // The handler is called directly instead of through a physics step, so the event has been
        // raised by the time Touch returns.
        character->CharacterTrigger()->OnTriggerEnter(collider);
        return component;
    }

    int FxOneShots() const {
        Engine::AudioSource* source = audio->Channel(AudioChannelType::Fx).OneShotSource();
        // The channel has no one-shot source until its first one-shot, and that counts as nothing
        // playing.
        return source ? source->ActiveOneShots() : 0;
    }
    int PlayingScreamSources() const {
        // Both looping sounds, the spray and the shout, borrow their sources from this pool, so
        // the count covers them together.
        int playing = 0;
        for (Engine::AudioSource* source : audio->Channel(AudioChannelType::Scream).Sources()) {
            if (source->IsPlaying()) ++playing;
        }
        return playing;
    }
    std::vector<Platform::HapticPulse> Expected(std::vector<HapticKind> kinds) const {
        std::vector<Platform::HapticPulse> expected;
        for (HapticKind kind : kinds) expected.push_back(Platform::PulseFor(kind));
        return expected;
    }
    static bool Same(const std::vector<Platform::HapticPulse>& a,
                     const std::vector<Platform::HapticPulse>& b) {
        // The lengths are compared first so that one index is valid in both lists. Order counts as
        // well as content.
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (a[i].strength != b[i].strength || a[i].milliseconds != b[i].milliseconds) {
                return false;
            }
        }
        return true;
    }

    const SoundData shout = Named("shout");
    Zorbit::LevelHeadsContainer* levelHeads = nullptr;
    std::vector<Engine::GameObject*> targets;
};

// --- one-shots and pulses of the game-wide events ---

class FXEvents;

struct EventCase {
    const char* name;
    // The only sound with clips in the row, so a wrong choice plays nothing; null: none plays.
    SoundData ShootFXServiceConfig::*sound;
    // Empty when the event gives no pulse even with haptics on.
    std::optional<HapticKind> pulse;
    std::function<void(FXEvents&)> act;
};
// GoogleTest finds this by argument-dependent lookup and prints the row's name in a failure
// instead of its raw bytes.
void PrintTo(const EventCase& row, std::ostream* os) {
    *os << row.name;
}

// The helpers are public because the lambdas in the event table call them from outside the class.
// Each parameter pairs a table row with the haptics setting.
class FXEvents : public FXServiceTest,
                 public testing::WithParamInterface<std::tuple<EventCase, bool>> {
public:
    void TouchCoin() { Touch<Zorbit::Coin>(); }
    void PassGate(Zorbit::Gate::Currency currency, float value) {
        Touch<Zorbit::Gate>([&](Zorbit::Gate& gate) {
            gate._data.Currency = currency;
            gate._data.Value = value;
        });
    }
    void TouchHead() { Touch<Zorbit::HeadTrigger>(); }
    void TouchSandWallWithAChewSound() {
        // The row expects silence and so names no sound for the test to fill. The chew gets its
        // clips here, otherwise the wall could be silent simply for want of a clip.
        fxConfig.ChewSound = Named("chew");
        Touch<Zorbit::SandWallTrigger>();
    }
    Zorbit::FightService& Fight() { return Get<Zorbit::FightService>(); }
    Zorbit::FinalTrackService& FinalTrack() { return Get<Zorbit::FinalTrackService>(); }
    FXService& Fx() { return *fx; }
};

using Currency = Zorbit::Gate::Currency;
using Config = ShootFXServiceConfig;

// A gate's sound and pulse follow the sign of its value: below 0 is bad and gives a warning pulse,
// while 0 and above is good. The fight and final track rows raise the service's own event, with no
// fight or track being run.
const EventCase kEvents[] = {
    {"RunnerTouchesACoin", &Config::CoinSound, HapticKind::Selection,
     [](FXEvents& t) { t.TouchCoin(); }},
    {"ChestOrFlaskPaysACoin", &Config::CoinSound, HapticKind::Selection,
     [](FXEvents& t) { t.Fx().PlayCoinSound(); }},
    {"GoodEvolveGate", &Config::EvolveSoundGood, HapticKind::Heavy,
     [](FXEvents& t) { t.PassGate(Currency::Evolve, 1.0f); }},
    {"BadEvolveGate", &Config::EvolveSoundBad, HapticKind::Warning,
     [](FXEvents& t) { t.PassGate(Currency::Evolve, -1.0f); }},
    {"ZeroBoostGateCountsAsGood", &Config::BoostSoundGood, HapticKind::Heavy,
     [](FXEvents& t) { t.PassGate(Currency::BoostRate, 0.0f); }},
    {"DirtyWaterGate", &Config::BoostSoundBad, HapticKind::Warning,
     [](FXEvents& t) { t.PassGate(Currency::ChangeWaterJet, -1.0f); }},
    {"FightWon", &Config::VictorySound, std::nullopt,
     [](FXEvents& t) { t.Fight().FightFinished.OnNext(true); }},
    {"FightLost", nullptr, std::nullopt,
     [](FXEvents& t) { t.Fight().FightFinished.OnNext(false); }},
    {"FinalTrackFinished", &Config::VictorySound, std::nullopt,
     [](FXEvents& t) { t.FinalTrack().FinalTrackFinished.OnNext(true); }},
    {"FinalTrackObstacle", &Config::MainSound, HapticKind::Heavy,
     [](FXEvents& t) { t.FinalTrack().ObstacleCollision.OnNext({}); }},
    {"FinalTrackChest", &Config::OpenChest, HapticKind::Heavy,
     [](FXEvents& t) { t.FinalTrack().ChestCollision.OnNext({}); }},
    {"CaughtByAHead", &Config::ChewSound, std::nullopt, [](FXEvents& t) { t.TouchHead(); }},
    {"RanIntoASandWallChewsNothing", nullptr, std::nullopt,
     [](FXEvents& t) { t.TouchSandWallWithAChewSound(); }},
};

TEST_P(FXEvents, PlayTheirOwnSoundAndAPulseOnlyWithHapticsOn) {
    const auto& [row, hapticsOn] = GetParam();
    storage->Haptic.SetValue(hapticsOn);
    // The service was built in SetUp, so it has to look the sound up in `fxConfig` when the event
    // arrives. The records left empty stay silent, and a wrong pick shows as a count of 0.
    if (row.sound) fxConfig.*row.sound = Named(row.name);
    Frames(1);
    row.act(*this);
    EXPECT_EQ(FxOneShots(), row.sound ? 1 : 0);
    // A pulse needs both a row that has one and the setting switched on.
    const auto expected = hapticsOn && row.pulse ? Expected({*row.pulse}) : Expected({});
    EXPECT_TRUE(Same(pulses, expected)) << pulses.size() << " pulses";
}

// Thirteen rows with haptics on and off make 26 tests.
INSTANTIATE_TEST_SUITE_P(Cases, FXEvents,
                         testing::Combine(testing::ValuesIn(kEvents), testing::Bool()),
                         [](const auto& row) {
                             // GoogleTest needs unique names made of letters, digits and
                             // underscores, so the row name is joined with the setting.
                             return std::string(std::get<0>(row.param).name) +
                                    (std::get<1>(row.param) ? "_HapticsOn" : "_HapticsOff");
                         });

// --- the spray while shots hit ---

struct SprayCase {
    const char* name;
    std::vector<ShootableType> hit;        // left to right across the fan
    std::optional<ShootableType> sprayed;  // none: the table has no entry, the spray is silent
};
void PrintTo(const SprayCase& row, std::ostream* os) {
    *os << row.name;
}

class FXSpray : public FXServiceTest, public testing::WithParamInterface<SprayCase> {};

TEST_P(FXSpray, TheLowestTypeHitChoosesTheSprayAndTheShoutStops) {
    const SprayCase& row = GetParam();
    const SoundData headSpray = Named("head"), flaskSpray = Named("flask"),
                    sandSpray = Named("sand");
    fxConfig.ShootableSounds = {{ShootableType::Head, headSpray},
                                {ShootableType::Flask, flaskSpray},
                                {ShootableType::SandWall, sandSpray}};
    // Flask keeps its entry in this case. Silence then shows that Head was still chosen and that
    // the service does not fall back to the next type that was hit.
    if (!row.sprayed) fxConfig.ShootableSounds.erase(ShootableType::Head);
    LevelHead(10.0f);
    TargetsAhead(row.hit);
    fx->Start(*levelHeads);
    // The shout is started by the service's frame update, not by Start itself.
    Frames(1);
    ASSERT_TRUE(fx->ShoutSound()->IsPlaying()) << "nothing sprayed yet: the head shouts";

    Shot();
    // The empty case is ruled out first, since the later branches read the optional's value.
    const SoundData expected = !row.sprayed                           ? SoundData::Empty()
                               : *row.sprayed == ShootableType::Head  ? headSpray
                               : *row.sprayed == ShootableType::Flask ? flaskSpray
                                                                      : sandSpray;
    EXPECT_EQ(fx->ShootSound()->Data(), expected);
    EXPECT_EQ(fx->ShootSound()->IsPlaying(), row.sprayed.has_value());
    EXPECT_FALSE(fx->IsShout());
    EXPECT_FALSE(fx->ShoutSound()->IsPlaying());
    // The hit is felt even when its type has no sound: one medium pulse per shot, however many
    // targets it struck.
    EXPECT_TRUE(Same(pulses, Expected({HapticKind::Medium})));
    // Waiting alone does not bring the shout back while the spray goes on; the next test shows
    // that it takes a shot that misses.
    Frames(3);
    EXPECT_FALSE(fx->ShoutSound()->IsPlaying()) << "no shout while spraying";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FXSpray,
    testing::Values(
        SprayCase{"HeadBesideASandWall",
                  {ShootableType::SandWall, ShootableType::Head},
                  ShootableType::Head},
        SprayCase{"FlaskBesideASandWall",
                  {ShootableType::SandWall, ShootableType::Flask},
                  ShootableType::Flask},
        SprayCase{"SandWallAlone", {ShootableType::SandWall}, ShootableType::SandWall},
        SprayCase{"TypeWithoutASound", {ShootableType::Flask, ShootableType::Head}, std::nullopt}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(FXServiceTest, AChangedTargetSwapsTheClipAndAMissBringsTheShoutBack) {
    fxConfig.ShootableSounds = {{ShootableType::Head, Named("head")},
                                {ShootableType::SandWall, Named("sand")}};
    LevelHead(10.0f);
    fx->Start(*levelHeads);
    TargetsAhead({ShootableType::SandWall});
    Shot();
    // Kept to tell a swapped clip from a restart: a sound that was stopped and played again could
    // come back on another source.
    const Engine::AudioSource* source = fx->ShootSound()->Source();
    ASSERT_NE(source, nullptr);
    ClearTargets();
    TargetsAhead({ShootableType::Head});
    Shot();
    EXPECT_EQ(fx->ShootSound()->Data(), fxConfig.ShootableSounds[ShootableType::Head]);
    EXPECT_EQ(fx->ShootSound()->Source(), source) << "the running spray is not restarted";
    EXPECT_TRUE(fx->ShootSound()->IsPlaying());

    ClearTargets();
    // Drops the pulses of the two hits, so that the list speaks for the miss alone.
    pulses.clear();
    Shot();
    // The state flips within the shot, while the shout itself is heard from the next frame on.
    EXPECT_TRUE(fx->IsShout());
    EXPECT_FALSE(fx->ShootSound()->IsPlaying());
    EXPECT_TRUE(pulses.empty()) << "a miss gives no pulse";
    Frames(1);
    EXPECT_TRUE(fx->ShoutSound()->IsPlaying()) << "the shout resumes at once";
}

// --- the shout of the nearest thirsty head ---

struct LoudnessCase {
    const char* name;
    float ahead;  // metres along the track from the runner; negative is behind him
    float loudness;
};
void PrintTo(const LoudnessCase& row, std::ostream* os) {
    *os << row.name;
}

class FXLoudness : public FXServiceTest, public testing::WithParamInterface<LoudnessCase> {};

// Front (near 5, far 20), back (near 2, far 8).
TEST_P(FXLoudness, FollowsTheDistanceAlongTheTrackOnItsSide) {
    // Loudness is 1 up to the near distance, 0 from the far one, and (far - distance) / (far -
    // near) between. At 12.5 m ahead that is 7.5 / 15 = 0.5; at 5 m behind it is 3 / 6 = 0.5,
    // where the front range would have given 1.
    const LoudnessCase& row = GetParam();
    Head& head = LevelHead(row.ahead);
    const auto [nearest, loudness] = fx->FindNearest({&head});
    // The head is returned even at loudness 0, as in the rows at and beyond the far distance.
    EXPECT_EQ(nearest, &head);
    // The sideways 1.5 m must not count. Measured straight, a head 5 m ahead would be about 5.22 m
    // away and give 0.985, outside the tolerance.
    EXPECT_NEAR(loudness, row.loudness, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cases, FXLoudness,
                         testing::Values(LoudnessCase{"AtTheFrontNearDistance", 5.0f, 1.0f},
                                         LoudnessCase{"HalfwayToTheFrontFarDistance", 12.5f, 0.5f},
                                         LoudnessCase{"AtTheFrontFarDistance", 20.0f, 0.0f},
                                         LoudnessCase{"BehindUsesTheBackRange", -5.0f, 0.5f},
                                         LoudnessCase{"InsideTheBackNearDistance", -1.0f, 1.0f},
                                         LoudnessCase{"BeyondTheBackFarDistance", -9.0f, 0.0f}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(FXServiceTest, OnlyThirstyHeadsCountAndTheLaterOneWinsATie) {
    // An empty list gives no head and loudness 0.
    EXPECT_EQ(fx->FindNearest({}), std::make_pair(static_cast<Head*>(nullptr), 0.0f));
    Head& drunk = LevelHead(3.0f);
    Head& first = LevelHead(4.0f);   // inside the front near distance: full loudness
    Head& later = LevelHead(-1.0f);  // inside the back near distance: full loudness too
    Shoot(drunk, drunk.Thirst().Max());
    // A filled head needs some frames to leave the thirsty state, so the test waits for the state
    // instead of assuming it.
    FramesUntil(drunk, Head::State::JumpToPursue);
    ASSERT_NE(drunk.CurrentState(), Head::State::Thirst);
    EXPECT_EQ(fx->FindNearest({&drunk}).first, nullptr);
    const auto [nearest, loudness] = fx->FindNearest({&drunk, &first, &later});
    EXPECT_EQ(nearest, &later);
    EXPECT_NEAR(loudness, 1.0f, 1e-3f);
    // Swapping the two swaps the winner, so the place in the list decides a tie, not the distance
    // or the side.
    EXPECT_EQ(fx->FindNearest({&later, &first}).first, &first);
}

TEST_F(FXServiceTest, TheShoutFollowsTheNearestThirstyHeadAndStopsWithoutOne) {
    // On the 5 to 20 m front range, 8 m gives 12 / 15 = 0.8 and 14 m gives 6 / 15 = 0.4.
    Head& close = LevelHead(8.0f);  // loudness 0.8
    Head& far = LevelHead(14.0f);   // loudness 0.4
    fx->Start(*levelHeads);
    Frames(1);
    EXPECT_EQ(fx->LastHead(), &close);
    EXPECT_TRUE(fx->ShoutSound()->IsPlaying());
    EXPECT_EQ(fx->ShoutSound()->Data(), shout);
    EXPECT_NEAR(fx->ShoutSound()->Volume(), 0.8f, 1e-3f);

    Shoot(close, close.Thirst().Max());  // it drinks its fill and leaves the thirsty
    FramesUntil(close, Head::State::JumpToPursue);
    // One more frame lets the service choose again after the head's state has changed.
    Frames(1);
    EXPECT_EQ(fx->LastHead(), &far);
    EXPECT_TRUE(fx->ShoutSound()->IsPlaying());
    EXPECT_NEAR(fx->ShoutSound()->Volume(), 0.4f, 1e-3f);

    Engine::Destroy(far.GetGameObject());
    Frames(2);
    // With the last thirsty head destroyed, the service must let go of its pointer and not keep
    // the dead head.
    EXPECT_EQ(fx->LastHead(), nullptr);
    EXPECT_FALSE(fx->ShoutSound()->IsPlaying());
}

TEST_F(FXServiceTest, ALevelHeadIsPraisedUpCloseAndSoundsOnceWhenItJoinsOrMergesInTheCrowd) {
    storage->Haptic.SetValue(true);
    Engine::GameObject& praiseObject = scene->CreateGameObject("Praise");
    Engine::Text& praiseText = praiseObject.AddComponent<Engine::Text>();
    // The praise service was built on a bare canvas in SetUp. The widget only has to be in place
    // before the first praise, and its text is what the checks below read.
    canvas->RewardPraise = &praiseObject.AddComponent<Zorbit::RewardPraiseUI>();
    canvas->RewardPraise->SetParts({&praiseText});
    fxConfig.PursueSound = Named("pursue");
    fxConfig.EvolveSoundGood = Named("merge");
    Head& far = LevelHead(6.0f);  // beyond the praise distance of 3 m
    Head& close = LevelHead(2.0f);
    Head& joins = LevelHead(12.0f);
    Head& merges = LevelHead(14.0f);
    fx->Start(*levelHeads);

    Shoot(far, far.Thirst().Max());
    // The far head is filled first, while the text is still empty; after a praise the text could
    // no longer show that this one was left out.
    EXPECT_EQ(praiseText.GetText(), "") << "drunk too far away: no praise";
    Shoot(close, close.Thirst().Max());
    EXPECT_NE(praiseText.GetText(), "") << "drunk up close: a praise";

    pulses.clear();
    // Earlier one-shots may still be sounding, so later checks count from here. No frame is played
    // until the end of the test, hence none of them can run out in between.
    const int before = FxOneShots();
    joins.OnPursueAdded.OnNext(&joins);
    // Raised a second time on purpose: a repeat for the same head must add neither a sound nor a
    // pulse.
    joins.OnPursueAdded.OnNext(&joins);
    merges.OnPursueMerged.OnNext(&merges);
    merges.OnPursueMerged.OnNext(&merges);
    EXPECT_EQ(FxOneShots() - before, 2) << "the pursue and the merge sound, once each";
    EXPECT_TRUE(Same(pulses, Expected({HapticKind::Heavy, HapticKind::Heavy})));

    fx->Finish();
    // This head had not raised the event before, so Finish is what keeps it quiet here.
    merges.OnPursueAdded.OnNext(&merges);
    EXPECT_EQ(FxOneShots() - before, 2) << "nothing after the level's control ended";
}

TEST_F(FXServiceTest, FinishStopsBothSoundsAndEndsTheLevelsFeedback) {
    fxConfig.ShootableSounds = {{ShootableType::SandWall, Named("sand")}};
    LevelHead(8.0f);
    fx->Start(*levelHeads);
    Frames(1);
    TargetsAhead({ShootableType::SandWall});
    Shot();
    // One playing source, not two: the spray has taken the place of the shout that the head had
    // started.
    ASSERT_EQ(PlayingScreamSources(), 1);
    ClearTargets();
    Shot();
    Frames(1);
    ASSERT_EQ(PlayingScreamSources(), 1) << "the shout again";

    fx->Finish();
    EXPECT_FALSE(fx->IsStarted());
    // Finish drops the sound objects as well as stopping them, so code that reads them after a
    // level must expect null.
    EXPECT_EQ(fx->ShootSound(), nullptr);
    EXPECT_EQ(fx->ShoutSound(), nullptr);
    EXPECT_EQ(PlayingScreamSources(), 0);
    for (Engine::AudioSource* source : audio->Channel(AudioChannelType::Scream).Sources()) {
        // The channel lends a source when it has no clip, so a clip left behind would keep that
        // source out of use.
        EXPECT_EQ(source->Clip(), nullptr) << "every source is back in the pool";
    }
    TargetsAhead({ShootableType::SandWall});
    // Clears what the earlier hit left, so that a pulse found below could only come from the shot
    // after Finish.
    pulses.clear();
    Shot();
    Frames(2);
    EXPECT_EQ(PlayingScreamSources(), 0);
    EXPECT_TRUE(pulses.empty());
}

}  // namespace

namespace {

// --- fight hits: each struck head's sound, and the pulse by whether one died ---

class FXFightHits : public FXServiceTest {
protected:
    Head& Fighter(int stage, bool dead) {
        Head& head = SpawnStarted(HeadTest::ThreeStageHead());
        head.SetEvolve(stage);
        head.Health = std::make_unique<Zorbit::HealthModel>(3);
        // Damage equal to the full health of 3 leaves the head dead before the hit is reported.
        if (dead) head.Health->TakeDamage(3);
        return head;
    }
    // Plays the hit with exactly one of the three sounds given clips; returns the one-shots it
    // started.
    int OneShotsWith(SoundData ShootFXServiceConfig::*sound, const std::function<void()>& hit) {
        // All three records are emptied before one is filled, so the count tells whether that one
        // sound was chosen. No frame passes between the two readings, so older one-shots cannot
        // end and distort the difference.
        fxConfig.DieSound = fxConfig.HitSound = fxConfig.HitBladeSound = SoundData::Empty();
        fxConfig.*sound = Named("hit");
        const int before = FxOneShots();
        hit();
        return FxOneShots() - before;
    }
    Zorbit::FightService& Fight() { return Get<Zorbit::FightService>(); }
};

TEST_F(FXFightHits, AMeleeKillSoundsTheBladeForTheStrikerAndDeathForTheVictim) {
    storage->Haptic.SetValue(true);
    Head& striker = Fighter(1, false);
    Head& victim = Fighter(2, true);
    // The pair holds the striker first and the struck head second. Each call raises the event
    // once, and the three checks below therefore raise it three times.
    const auto hit = [&] { Fight().FightMeleeHit.OnNext({&striker, &victim}); };
    EXPECT_EQ(OneShotsWith(&ShootFXServiceConfig::HitBladeSound, hit), 1);
    EXPECT_EQ(OneShotsWith(&ShootFXServiceConfig::DieSound, hit), 1);
    // The victim is at stage 2, which gives the hit sound for a living shooter in the next test. A
    // dead head sounds its death instead.
    EXPECT_EQ(OneShotsWith(&ShootFXServiceConfig::HitSound, hit), 0);
    // One heavy pulse per raised event, not per head.
    EXPECT_TRUE(Same(pulses, Expected({HapticKind::Heavy, HapticKind::Heavy, HapticKind::Heavy})));
}

TEST_F(FXFightHits, ARangedHitSoundsByTheShootersStageAndPulsesLightlyWithoutADeath) {
    storage->Haptic.SetValue(true);
    Head& shooter = Fighter(2, false);
    Head& target = Fighter(0, false);
    const auto hit = [&] { Fight().FightRangeHit.OnNext({&shooter, &target}); };
    // Two heads take part but one hit sound is expected: the shooter's stage 2 gives it, and the
    // living target at stage 0 adds none.
    EXPECT_EQ(OneShotsWith(&ShootFXServiceConfig::HitSound, hit), 1);
    EXPECT_EQ(OneShotsWith(&ShootFXServiceConfig::HitBladeSound, hit), 0);
    // Nobody died, so each of the two raised events gives the light selection pulse instead of the
    // heavy one.
    EXPECT_TRUE(Same(pulses, Expected({HapticKind::Selection, HapticKind::Selection})));
}

}  // namespace
