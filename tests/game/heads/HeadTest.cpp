// A head's behaviour: its start, its thirst, the jump into the crowd, merging, fighting and
// being caught.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/levelend/HeadFighter.h"
#include "game/track/AdHeadFlask.h"
#include "game/track/SandWallTrigger.h"
#include "tests/game/heads/HeadFixture.h"

namespace HeadTest {
namespace {

using State = Zorbit::Head::State;

// Each row sets a mix of flags; rows with several flags show which one wins.
struct StartCase {
    const char* name;
    bool shop;
    bool fighter;
    bool reward;
    State expected;
};

class HeadStart : public HeadFixture, public testing::WithParamInterface<StartCase> {};

TEST_P(HeadStart, FlagsPickTheFirstStateInPriorityOrder) {
    const StartCase& c = GetParam();
    // Flags have to be set between Spawn and the first frame, since the head picks its first state
    // when it starts.
    Zorbit::Head& head = Spawn(ThreeStageHead());
    if (c.shop) head.SetShopHead();
    head.SetFighter(c.fighter);
    if (c.reward) head.SetRewardAd();
    Frames(1);
    EXPECT_EQ(head.CurrentState(), c.expected);
}

// The order is shop, fighter, advert reward, then plain thirst. A reward flag next to a fighter
// flag is therefore without effect on the first state.
INSTANTIATE_TEST_SUITE_P(
    Flags, HeadStart,
    testing::Values(StartCase{"None", false, false, false, State::Thirst},
                    StartCase{"Reward", false, false, true, State::AdRewardThirst},
                    StartCase{"FighterBeforeReward", false, true, true, State::FightPrepare},
                    StartCase{"ShopBeforeAll", true, true, true, State::Shop},
                    StartCase{"ShopAlone", true, false, false, State::Shop}),
    [](const testing::TestParamInfo<StartCase>& row) { return row.param.name; });

// The ray runs along z through the head at z = 60 and accepts every layer, so another collider of
// the head standing in front of the shootable would be returned instead and fail the test.
TEST_F(HeadFixture, ThirstyHeadShowsItsTriggerAndItsRaysHitTheShootableFirst) {
    Zorbit::Head& head = SpawnStarted(ThreeStageHead());
    EXPECT_TRUE(TriggerShown(head));
    // A ray at the gun's height, as the shoot line casts it, stops on the shootable.
    const auto hit = Engine::Physics::Linecast({0.0f, 1.03f, 55.0f}, {0.0f, 1.03f, 65.0f},
                                               Engine::LayerMask::kEverything, true);
    ASSERT_TRUE(hit.has_value());
    EXPECT_NE(hit->collider->GetGameObject().GetComponent<Zorbit::WaterShootable>(), nullptr);
    // The trigger names its head even while hidden.
    auto* trigger = head.GetGameObject().GetComponentInChildren<Zorbit::HeadTrigger>(true);
    // Hiding the trigger must not cut its link to the head, which the lookup of the head relies
    // on.
    trigger->Hide();
    EXPECT_EQ(trigger->Head(), &head);
}

// Half of 0.4 s is 0.2 s, or 12 frames. The head still waits at frame 10 and is jumping by frame
// 14; on scaled time, at half speed, the wait would take 24 frames.
TEST_F(HeadFixture, CleanFillJumpsAfterHalfTheHitsDurationOfUnscaledTimeThenJoins) {
    Zorbit::Head& head = SpawnStarted(ThreeStageHead(7, 3));
    std::vector<Zorbit::Head*> added;
    auto sub = head.OnPursueAdded.Subscribe([&](Zorbit::Head* h) { added.push_back(h); });
    Engine::Time::SetTimeScale(0.5f);  // the wait is on unscaled time
    Shoot(head, 3, false, 0.4f);       // 0.2 s to wait
    // The trigger hides on the filling hit itself, before the wait, so a head that is already full
    // cannot catch the runner.
    EXPECT_FALSE(TriggerShown(head));
    Frames(10);
    EXPECT_EQ(head.CurrentState(), State::Thirst);
    Frames(4);
    EXPECT_EQ(head.CurrentState(), State::JumpToPursue);
    // Normal speed is restored before the jump, so its 0.5 s fits well inside the 60 frames
    // allowed.
    Engine::Time::SetTimeScale(1.0f);
    FramesUntil(head, State::Pursue, 60);
    EXPECT_EQ(head.CurrentState(), State::Pursue);
    EXPECT_EQ(added, (std::vector<Zorbit::Head*>{&head}));
    // The event and the service's list must agree: the head joined once, and it is the only one.
    EXPECT_EQ(Get<Zorbit::PursueService>().GetHeads(), (std::vector<Zorbit::Head*>{&head}));
    // It landed on its place (the height is the hopping bob's).
    const glm::vec3 place = head.PursuePlace()->GetPosition().Position;
    EXPECT_NEAR(head.GetTransform().Position().x, place.x, 1e-3f);
    EXPECT_NEAR(head.GetTransform().Position().z, place.z, 1e-3f);
    sub->Dispose();
}

// Two shots fill the head, and the next two arrive three frames later, inside the 12-frame wait.
// They must neither lower the thirst further nor start a second jump, so the crowd holds one head.
TEST_F(HeadFixture, HitAfterTheFillingHitIsNotReceived) {
    Zorbit::Head& head = SpawnStarted(ThreeStageHead(7, 2));
    int decreased = 0;
    auto sub = head.Thirst().Decreased().Subscribe([&](int) { ++decreased; });
    Shoot(head, 2);
    Frames(3);
    Shoot(head, 2);
    FramesUntil(head, State::Pursue, 120);
    Frames(30);
    EXPECT_EQ(decreased, 2);
    EXPECT_EQ(head.CurrentState(), State::Pursue);
    EXPECT_EQ(Get<Zorbit::PursueService>().Count(), 1u);
    sub->Dispose();
}

// A fill by poop shots ends the head's part in the game: it hides its trigger, takes no more water
// and does not join. The clean shot afterwards shows that it cannot be won back.
TEST_F(HeadFixture, PoopFillLeavesTheHeadStandingForGood) {
    Zorbit::Head& head = SpawnStarted(ThreeStageHead(7, 2));
    const glm::vec3 standing = head.GetTransform().Position();
    int decreased = 0;
    auto sub = head.Thirst().Decreased().Subscribe([&](int) { ++decreased; });
    Shoot(head, 2, true);
    EXPECT_FALSE(TriggerShown(head));
    Shoot(head, 1, false);
    // Two seconds are far more than the 0.2 s wait, so a jump that was merely delayed would show
    // up here.
    Frames(120);
    EXPECT_EQ(decreased, 2);
    EXPECT_EQ(head.CurrentState(), State::Thirst);
    EXPECT_EQ(Get<Zorbit::PursueService>().Count(), 0u);
    EXPECT_EQ(head.GetTransform().Position(), standing);
    // Events that would move a crowd head reach nothing.
    Get<Zorbit::FightService>().OnFightPrepared.OnNext(Engine::Unit{});
    EXPECT_EQ(head.CurrentState(), State::Thirst);
    sub->Dispose();
}

// A boss head reports that it is full instead of jumping. Five shots go into a thirst of 2, and
// the event still fires once.
TEST_F(HeadFixture, BossFillFiresOnceAndStaysThirsty) {
    Zorbit::Head& head = Spawn(ThreeStageHead(7, 2));
    head.SetBossHead(true);
    Frames(1);
    int fulled = 0;
    auto sub = head.OnBossHeadFulled.Subscribe([&] { ++fulled; });
    Shoot(head, 2);
    Shoot(head, 3);
    Frames(120);
    EXPECT_EQ(fulled, 1);
    EXPECT_EQ(head.CurrentState(), State::Thirst);
    EXPECT_FALSE(TriggerShown(head));
    EXPECT_EQ(Get<Zorbit::PursueService>().Count(), 0u);
    sub->Dispose();
}

// Both heads have ID 7. The first to arrive owns the place; the second raises the owner from stage
// 0 to 1, is switched off, and leaves the crowd's count at 1.
TEST_F(HeadFixture, NewcomerMergesIntoItsKindAndIsDeactivated) {
    Zorbit::Head& owner = SpawnStarted(ThreeStageHead(7, 1));
    Shoot(owner, 1);
    FramesUntil(owner, State::Pursue, 120);
    Zorbit::Head& newcomer = SpawnStarted(ThreeStageHead(7, 1), {1.0f, 0.0f, 60.0f});
    std::vector<Zorbit::Head*> merged;
    auto sub = newcomer.OnPursueMerged.Subscribe([&](Zorbit::Head* h) { merged.push_back(h); });
    Shoot(newcomer, 1);
    FramesUntil(newcomer, State::Merge, 120);
    EXPECT_EQ(owner.EvolveStage().Stage().Value(), 1);
    EXPECT_FALSE(newcomer.GetGameObject().ActiveSelf());
    EXPECT_EQ(merged, (std::vector<Zorbit::Head*>{&newcomer}));
    EXPECT_EQ(Get<Zorbit::PursueService>().Count(), 1u);
    sub->Dispose();
}

// A newcomer picks its place when its jump starts. If the owner reaches its top stage while the
// newcomer is in the air, the merge still goes through and plays its pulse, though the stage has
// nowhere to go.
TEST_F(HeadFixture, MergeIntoAHeadAlreadyAtItsTopKeepsItsStageButStillPulses) {
    Zorbit::Head& owner = SpawnStarted(ThreeStageHead(7, 1));
    Shoot(owner, 1);
    FramesUntil(owner, State::Pursue, 120);
    owner.Evolve(1);  // stage 1 of 2
    Frames(30);       // the gate's pulse is over
    Zorbit::Head& newcomer = SpawnStarted(ThreeStageHead(7, 1), {1.0f, 0.0f, 60.0f});
    Shoot(newcomer, 1);
    FramesUntil(newcomer, State::JumpToPursue, 60);
    ASSERT_EQ(newcomer.PursuePlace()->Head(), &owner);  // chosen while the owner could evolve
    owner.Evolve(1);  // a second gate: the owner reaches its top during the jump
    // A pulse takes 12 frames and the jump 30, so after 20 frames the owner is at rest again while
    // the newcomer is still in the air.
    Frames(20);       // that pulse is over too
    // Read between the two pulses; a later value above it can come only from the merge.
    const float restingScale = owner.GetTransform().LocalScale().x;
    FramesUntil(newcomer, State::Merge, 120);
    // Three frames into the pulse the scale is visibly above its resting value; waiting for the
    // pulse to end would hide it.
    Frames(3);
    EXPECT_EQ(owner.EvolveStage().Stage().Value(), 2);
    EXPECT_GT(owner.GetTransform().LocalScale().x, restingScale + 0.01f);
    EXPECT_FALSE(newcomer.GetGameObject().ActiveSelf());
}

// In the air the scale belongs to the jump, so an evolve there changes the stage without a pulse.
// Once the head is in the crowd, the same call does pulse.
TEST_F(HeadFixture, EvolveWhileJumpingChangesTheStageSilently) {
    config.ScaleInPursue = glm::vec3(1.0f);  // the jump itself keeps the scale at 1
    Zorbit::Head& head = SpawnStarted(ThreeStageHead(7, 1));
    Shoot(head, 1);
    FramesUntil(head, State::JumpToPursue, 60);
    head.Evolve(1);
    // Five frames fall inside a 12-frame pulse, so a pulse played by mistake would push the scale
    // off 1.
    Frames(5);
    EXPECT_EQ(head.EvolveStage().Stage().Value(), 1);
    EXPECT_FLOAT_EQ(head.GetTransform().LocalScale().x, 1.0f);
    FramesUntil(head, State::Pursue, 60);
    head.Evolve(1);  // now with its pulse
    Frames(5);
    EXPECT_GT(head.GetTransform().LocalScale().x, 1.01f);
}

// A row crosses the kind's ability with a stage, since both conditions are needed.
struct RangedCase {
    bool canRanged;
    int stage;
    bool expected;
};

class HeadRanged : public HeadFixture, public testing::WithParamInterface<RangedCase> {};

// Stages 0 and 1 are too low even for a ranged kind, and stage 2 does not help a kind without the
// ability.
TEST_P(HeadRanged, OnlyARangedKindFromStageTwo) {
    const RangedCase& c = GetParam();
    Zorbit::HeadDescription description = ThreeStageHead();
    description.CanRanged = c.canRanged;
    Zorbit::Head& head = SpawnStarted(description);
    head.SetEvolve(c.stage);
    EXPECT_EQ(head.IsRanged(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Stages, HeadRanged,
                         testing::Values(RangedCase{true, 0, false}, RangedCase{true, 1, false},
                                         RangedCase{true, 2, true}, RangedCase{false, 2, false}));

// The first hit leaves 5 - 3 = 2 points, and the second kills. No frame runs between them, so the
// first push along +x has moved nothing yet; the unchanged x at the end shows that the second push
// replaced it.
TEST_F(HeadFixture, FighterDiesOfItsLastHitAndCarriesThatHitsKnockBack) {
    Zorbit::Head& head = Spawn(ThreeStageHead());  // 5 hit points at stage 0
    head.SetFighter(true);
    Frames(1);
    EXPECT_EQ(head.CurrentState(), State::FightPrepare);
    EXPECT_EQ(head.GetTransform().LocalScale(), config.FightScale);
    // The fight's start event moves a prepared fighter to melee within the call, and its health
    // model is checked only after that.
    Get<Zorbit::FightService>().OnFightStarted.OnNext(Engine::Unit{});
    ASSERT_EQ(head.CurrentState(), State::FightMelee);
    ASSERT_NE(head.Health, nullptr);
    EXPECT_EQ(head.Health->Max(), 5);
    const glm::vec3 start = head.GetTransform().Position();
    head.TakeDamage(3, {1.0f, 0.0f, 0.0f});
    EXPECT_EQ(head.CurrentState(), State::FightMelee);
    EXPECT_TRUE(head.IsStunned());
    // The height is dropped and the rest brought to length 1: (0, 5, 2) becomes (0, 0, 1). The
    // body then travels 4 units along z, the stunned force power.
    head.TakeDamage(3, {0.0f, 5.0f, 2.0f});  // levelled to +z
    EXPECT_EQ(head.CurrentState(), State::Death);
    // One second covers the 0.5 s punch as well as the fade's 0.3 s offset and 0.2 s duration.
    Frames(60);
    const glm::vec3 end = head.GetTransform().Position();
    EXPECT_NEAR(end.x, start.x, 1e-3f);
    EXPECT_NEAR(end.z, start.z + config.StunnedForcePower, 1e-3f);
    EXPECT_NEAR(head.GetTransform().LocalScale().x, 0.0f, 1e-5f);
    // A dead head shrinks to nothing but stays active, unlike a merged one.
    EXPECT_TRUE(head.GetGameObject().ActiveSelf());
}

// The speed loses power * friction per second, so the time is 1 / friction whatever the power: 10
// / 20 = 0.5 s.
TEST_F(HeadFixture, KnockBackDecaysToNothingWithinItsFrictionTime) {
    config.StunnedForcePower = 10.0f;
    config.StunnedForceFrictionFactor = 2.0f;  // 20 units per second: over after 0.5 s
    Zorbit::Head& head = Spawn(ThreeStageHead());
    head.SetFighter(true);
    Frames(1);
    Get<Zorbit::FightService>().OnFightStarted.OnNext(Engine::Unit{});
    const float startX = head.GetTransform().Position().x;
    // Only the direction counts. The vector's length of 3 does not raise the starting speed of 10.
    head.Punch({-3.0f, 0.0f, 0.0f});
    // Frame 29 is at 0.483 s, still stunned; two frames later, at 0.517 s, the push is over.
    // Checking on both sides avoids depending on rounding at exactly 0.5 s.
    Frames(29);
    EXPECT_TRUE(head.IsStunned());
    Frames(2);
    EXPECT_FALSE(head.IsStunned());
    const float travelled = startX - head.GetTransform().Position().x;
    // 10 * 0.5 / 2 = 2.5. The tolerance leaves room for one frame at full speed, 10 / 60 = 0.17.
    EXPECT_NEAR(travelled, 2.5f, 0.2f);  // the area under a speed falling from 10 to 0 in 0.5 s
    // Half a second more must add no drift.
    Frames(30);
    EXPECT_NEAR(startX - head.GetTransform().Position().x, travelled, 1e-5f);
}

// Height and ground movement are checked apart, because the height rises and falls in two halves
// while x and z run evenly over the whole jump.
struct JumpCase {
    int frames;  // from the jump's start, at 60 per second over 1 s
    float height;
    float along;  // share of the way to the place, x and z
};

class JumpProfile : public HeadFixture, public testing::WithParamInterface<JumpCase> {};

TEST_P(JumpProfile, RisesToTheApexHalfwayAndLandsOnThePlace) {
    const JumpCase& c = GetParam();
    config.JumpToPursueDuration = 1.0f;
    config.JumpToPursueHeight = 2.0f;
    Zorbit::Head& head = SpawnStarted(ThreeStageHead(), {3.0f, 1.0f, 60.0f});
    // The place is asked for directly and the presenter driven by hand, so the jump starts on a
    // known frame without water or a wait.
    auto place = Get<Zorbit::PursueService>().CreateNewPlace(head);
    const glm::vec3 target = place->GetPosition().Position;  // (-1.6, 0, 45): the runner stands
    head.HeadPresenter()->JumpToPursuePlace(*place);
    Frames(c.frames);
    const glm::vec3 at = head.GetTransform().Position();
    // The apex is the start height plus the jump height, 1 + 2 = 3. After 15 frames the head is
    // halfway up at 2; after 45 it is halfway down from 3 to 0, at 1.5.
    EXPECT_NEAR(at.y, c.height, 1e-4f);
    // With 15 frames the share is 0.25: x goes from 3 towards -1.6 and reaches 1.85, and z goes
    // from 60 towards 45 and reaches 56.25.
    EXPECT_NEAR(at.x, 3.0f + (target.x - 3.0f) * c.along, 1e-4f);
    EXPECT_NEAR(at.z, 60.0f + (target.z - 60.0f) * c.along, 1e-3f);
}

// Start height 1, apex 3, the place's height 0.
INSTANTIATE_TEST_SUITE_P(Steps, JumpProfile,
                         testing::Values(JumpCase{15, 2.0f, 0.25f}, JumpCase{30, 3.0f, 0.5f},
                                         JumpCase{45, 1.5f, 0.75f}, JumpCase{60, 0.0f, 1.0f}));

// Chewing is an end state for a thirsty head: three shots exceed its thirst of 2, yet none is
// counted and no jump follows.
TEST_F(HeadFixture, CaughtHeadStopsReactingToAnything) {
    Zorbit::Head& head = SpawnStarted(ThreeStageHead(7, 2));
    int decreased = 0;
    auto sub = head.Thirst().Decreased().Subscribe([&](int) { ++decreased; });
    // From (0, 0, 60) the target lies at (10, 5, 0); without its height that is straight along +x.
    head.LookAt({10.0f, 5.0f, 60.0f});
    const glm::vec3 forward = head.GetTransform().Forward();
    EXPECT_NEAR(forward.x, 1.0f, 1e-4f);  // levelled: no tilt towards the target's height
    EXPECT_NEAR(forward.y, 0.0f, 1e-4f);
    head.PlayMouthAnimation();
    EXPECT_FALSE(TriggerShown(head));
    Shoot(head, 3);
    Frames(120);
    EXPECT_EQ(decreased, 0);
    EXPECT_EQ(Get<Zorbit::PursueService>().Count(), 0u);
    head.PlayMouthAnimation();  // a second catch changes nothing
    sub->Dispose();
}

TEST_F(HeadFixture, RewardHeadWithoutAnAdvertFadesAwayAndHidesItsFlask) {
    // The tuned value replaces the description's thirst of 3 for reward heads. It must be in place
    // before the head starts.
    kit.tuned["I_RV_HEAD_THIRST"] = 2;
    kit.ReportRewardedAvailability(false);
    Zorbit::Head& head = Spawn(ThreeStageHead());
    head.SetRewardAd();
    Frames(1);
    EXPECT_EQ(head.Thirst().Max(), 2);
    // A reward head starts at its last stage, index 2 of three.
    EXPECT_EQ(head.EvolveStage().Stage().Value(), 2);
    auto* flask = scene->Find("AdHeadFlask");
    ASSERT_NE(flask, nullptr);
    // Water on the head itself does nothing; the flask's water counts.
    Shoot(head, 1);
    EXPECT_EQ(head.Thirst().Value().Value(), 2);
    auto* jar = flask->GetComponentInChildren<Zorbit::WaterShootable>(true);
    ASSERT_NE(jar, nullptr);
    // Two shots fill the tuned thirst of 2. The head stays in its state until the fill's duration
    // has passed, so the check right after still sees AdRewardThirst.
    jar->Shoot(0.2f, 1, false);
    jar->Shoot(0.2f, 1, false);
    EXPECT_EQ(head.CurrentState(), State::AdRewardThirst);
    FramesUntil(head, State::Kill, 60);
    EXPECT_EQ(head.CurrentState(), State::Kill);
    // The jar stops blocking at once and shrinks away.
    auto* blocker = flask->GetComponent<Zorbit::AdHeadFlask>()->_trigger;
    ASSERT_NE(blocker, nullptr);
    EXPECT_FALSE(blocker->GetGameObject().ActiveInHierarchy());
    Frames(61);
    EXPECT_FALSE(head.GetGameObject().ActiveSelf());
    EXPECT_NEAR(flask->GetTransform().LocalScale().x, 0.0f, 1e-4f);
    EXPECT_EQ(Get<Zorbit::PursueService>().Count(), 0u);
}

// Stages bought in the shop raise a track head as it starts waiting for water; a head the
// level already placed higher keeps its own stage.
TEST_F(HeadFixture, TheStoredStageRaisesAHeadOnEnteringThirstButNeverLowersIt) {
    // The stage on entering thirst is the larger of the stored and the own one: kind 7 stores 1,
    // so 0 becomes 1 and 2 stays 2. Stages are stored per kind, so kind 8 stays at 0.
    Get<Zorbit::EvolveHeadsRepository>().UpgradeEvolveFor(7);
    Zorbit::Head& raised = SpawnStarted(ThreeStageHead(7));
    EXPECT_EQ(raised.EvolveStage().Stage().Value(), 1);
    Zorbit::HeadDescription higher = ThreeStageHead(7);
    higher.StartStage = 2;
    Zorbit::Head& kept = SpawnStarted(higher, {2.0f, 0.0f, 60.0f});
    EXPECT_EQ(kept.EvolveStage().Stage().Value(), 2);
    Zorbit::Head& other = SpawnStarted(ThreeStageHead(8), {-2.0f, 0.0f, 60.0f});
    EXPECT_EQ(other.EvolveStage().Stage().Value(), 0);
}

// The advert's outcome decides: a reward keeps the head (stored once) and makes the runner
// immortal for the rest of the level; closing the advert early kills the head.
TEST_F(HeadFixture, RewardHeadOffersAnAdvertWhoseOutcomeDecidesItsFate) {
    // With a thirst of 1, one shot at the jar fills the head.
    kit.tuned["I_RV_HEAD_THIRST"] = 1;
    // Spawns a reward head, fills it through the first flask found by name, and returns when the
    // advert has been requested.
    auto fill = [&](int id) -> Zorbit::Head& {
        Zorbit::Head& head = Spawn(ThreeStageHead(id));
        head.SetRewardAd();
        Frames(1);
        auto* jar =
            scene->Find("AdHeadFlask")->GetComponentInChildren<Zorbit::WaterShootable>(true);
        jar->Shoot(0.2f, 1, false);
        Frames(30);  // the fill's duration passes and the advert is asked for
        return head;
    };
    Zorbit::Head& kept = fill(11);
    // Take also empties the log, which is why the second advert below is again the single entry.
    EXPECT_EQ(kit.Take(), std::vector<std::string>{"ShowRewardedVideo RewardHead"});
    EXPECT_FALSE(Get<Zorbit::CharacterImmortalityService>().IsImmortal());
    // The reward arrives before the advert closes; this order is what tells a watched advert from
    // one closed early.
    kit.EarnReward();
    kit.CloseRewarded();
    EXPECT_TRUE(Get<Zorbit::RewardHeadRepository>().Contain(11));
    EXPECT_TRUE(Get<Zorbit::CharacterImmortalityService>().IsImmortal());
    FramesUntil(kept, State::Pursue, 120);
    EXPECT_EQ(kept.CurrentState(), State::Pursue);
    EXPECT_EQ(Get<Zorbit::PursueService>().Count(), 1u);

    scene->Find("AdHeadFlask")->SetActive(false);  // the next lookup finds the new flask
    // The first advert's immortality is cleared, so the check at the end speaks for the second
    // advert alone.
    Get<Zorbit::CharacterImmortalityService>().DisableGameImmortal();
    Zorbit::Head& lost = fill(12);
    EXPECT_EQ(kit.Take(), std::vector<std::string>{"ShowRewardedVideo RewardHead"});
    kit.CloseRewarded();  // closed before the reward
    EXPECT_EQ(lost.CurrentState(), State::Kill);
    EXPECT_FALSE(Get<Zorbit::RewardHeadRepository>().Contain(12));
    EXPECT_FALSE(Get<Zorbit::CharacterImmortalityService>().IsImmortal());
    // The kept head is still the only one in the crowd; the lost one never joined.
    EXPECT_EQ(Get<Zorbit::PursueService>().Count(), 1u);
}

}  // namespace
}  // namespace HeadTest
