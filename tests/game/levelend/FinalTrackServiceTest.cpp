// The final track's run: the crowd lined up and marching over obstacles and multiplier planes,
// the coins it pays, which track a level uses and the counter of filled bosses. Real heads in a
// real container (HeadFixture); the track is laid out by hand along +z past the runner's track.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/level/LevelEndPlane.h"
#include "game/levelend/FinalTrack.h"
#include "game/levelend/FinalTrackService.h"
#include "game/track/Chest.h"
#include "game/track/Coin.h"
#include "game/track/Obstacle.h"
#include "game/track/TrackTemplates.h"
#include "tests/game/heads/HeadFixture.h"

namespace {

using Zorbit::FinalTrack;
using Zorbit::FinalTrackService;
using Zorbit::Head;

// Heads of the crowd are spawned at z = 60, so they start 40 units short of the lane.
constexpr float kLaneStart = 100.0f;

// A test gathers heads with Crowd, lays out a lane with MakeTrack and hands it to Run, which
// chooses, prepares and starts it. Tests that look at a single step call the service themselves
// instead of Run.
class FinalTrackServiceTest : public HeadTest::HeadFixture {
protected:
    FinalTrackService& Service() { return Get<FinalTrackService>(); }

    // An inactive lane at z = kLaneStart along +z, injected as a level's would be: obstacles at
    // positions 0 .. `obstacles` from `startOffset` on, a chest at every positive multiple of
    // `chestEvery` (none for 0), pairs of planes at `pairs`.
    FinalTrack& MakeTrack(int obstacles = -1, const std::vector<float>& pairs = {},
                          bool boss = false, float startOffset = 8.0f, int chestEvery = 0) {
        // The lane is made inactive before FinalTrack is added, so the fields below are set by the
        // time the service activates it and the row is built from them.
        Engine::GameObject& lane = scene->CreateGameObject("FinalTrack");
        lane.GetTransform().SetPosition({0.0f, 0.0f, kLaneStart});
        lane.SetActive(false);
        Engine::GameObject& row = scene->CreateGameObject("Obstacles", &lane.GetTransform());
        Engine::GameObject& planes = scene->CreateGameObject("Multipliers", &lane.GetTransform());
        // The side is the outer loop, so the planes of one side come first and then those of the
        // other: for pairs {12, 20} the order is 12, 20, 12, 20. Swapping the loops would break
        // the pairing by half a list.
        for (float side : {-1.5f, 1.5f}) {
            for (float at : pairs) {
                Engine::GameObject& plane =
                    scene->CreateGameObject("Plane", &planes.GetTransform());
                plane.GetTransform().SetLocalPosition({side, 0.0f, at});
                plane.AddComponent<Zorbit::LevelEndPlane>();
            }
        }
        Engine::GameObject& place = scene->CreateGameObject("BossHead", &lane.GetTransform());
        // In the lane's own space, so the boss's place is at z = 180 in the world.
        place.GetTransform().SetLocalPosition({0.0f, 0.0f, 80.0f});
        auto& made = lane.AddComponent<FinalTrack>();
        made._obstaclesParentTransform = &row.GetTransform();
        // Positions run from 0 up to and including this number: 2 gives three positions, 0 gives
        // one, and the default of -1 leaves the row empty.
        made._spawnObstacleNumber = obstacles;
        made._chestSpawnInterval = chestEvery;
        made._startOffsetZ = startOffset;
        made._obstacleTemplate = &obstacleTemplate;
        made._chestTemplate = &Zorbit::ChestTemplate();
        made._coinTemplate = &Zorbit::CoinTemplate();
        made._bossHeadPlace = &place.GetTransform();
        if (boss) {
            // Takes three shots to fill. It is spawned at the place's world position and then
            // parented there, and it is marked as a boss before the track gets hold of it.
            Head& bossHead =
                Spawn(HeadTest::ThreeStageHead(40, 3), place.GetTransform().Position());
            bossHead.GetTransform().SetParent(&place.GetTransform());
            bossHead.SetBossHead(true);
            made._bossHead = &bossHead;
        }
        // Comes last, once the planes, the boss and the track component are all in the lane's
        // hierarchy.
        container->InjectGameObject(lane);
        return made;
    }

    // Heads of distinct kinds (no merging) sprayed full, in the crowd.
    std::vector<Head*> Crowd(int count) {
        std::vector<Head*> heads;
        for (int i = 0; i < count; ++i) {
            // Kinds 10, 11, 12 and so on, side by side at x = -1, 0, 1. Each has a thirst of one,
            // so the single shot below fills it.
            heads.push_back(&SpawnStarted(HeadTest::ThreeStageHead(10 + i, 1),
                                          {static_cast<float>(i) - 1.0f, 0.0f, 60.0f}));
            Shoot(*heads.back(), 1);
        }
        for (Head* head : heads) FramesUntil(*head, Head::State::Pursue);
        // The order is the service's own, not the order of spawning. Tests that speak of the
        // leader or the last head index this list.
        return Get<Zorbit::PursueService>().GetHeads();
    }

    // Lines the crowd up on `track` and starts the run once the jumps have landed.
    void Run(FinalTrack& lane) {
        // Choosing the track activates it, which builds its row; the lists of a lane are therefore
        // read only after this call.
        Service().SetFinalTrack({&lane});
        Engine::SequencePtr lineUp = Service().PrepareToFinalTrack();
        // The march may start only when the line-up sequence has ended. The limit of 120 frames
        // keeps a sequence that never ends from hanging the test.
        Engine::HeadlessLoop::RunUntil(
            *scene, [&] { return !lineUp->IsActive(); }, 120);
        Service().ExecuteFinalTrack();
    }

    // Counts the coins in the lane's hierarchy at this moment. A test that runs one lane
    // repeatedly has to subtract the count from before.
    int CoinsUnder(const FinalTrack& lane) const {
        return static_cast<int>(
            lane.GetGameObject().GetComponentsInChildren<Zorbit::Coin>(true).size());
    }

    // Lanes keep a pointer to this template, so it lives in the fixture and not in MakeTrack.
    Engine::Template obstacleTemplate = Zorbit::ObstacleTemplate({1, 1, 1}, {1, 1, 1, 1});
    // Captures from the fixture's construction on, so counts cover the whole test, set-up
    // included.
    Engine::LogCapture log;
};

TEST_F(FinalTrackServiceTest, TheCrowdLandsInSingleFileShrunkAndFacingAlongTheTrack) {
    const std::vector<Head*> crowd = Crowd(3);
    FinalTrack& lane = MakeTrack(2);
    Service().SetFinalTrack({&lane});
    for (const Zorbit::Obstacle* obstacle : lane.GetListObstacles()) {
        EXPECT_EQ(obstacle->GetTransform().LocalScale(), glm::vec3(0.0f)) << "hidden until ready";
    }
    Engine::SequencePtr lineUp = Service().PrepareToFinalTrack();
    // The last head is already known when preparation starts, before any head has landed.
    EXPECT_EQ(Service().GetLastHeadTransform(), &crowd.back()->GetTransform());
    // Three quarters of a second at 60 frames per second, enough for the jumps and for the row to
    // grow.
    Frames(45);
    EXPECT_FALSE(lineUp->IsActive());
    for (std::size_t i = 0; i < crowd.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(crowd[i]->CurrentState(), Head::State::FinalRun);
        const glm::vec3 at = crowd[i]->GetTransform().Position();
        // Level with the place: the crowd's hop goes on above it.
        EXPECT_NEAR(at.x, 0.0f, 1e-3f);
        // The leader lands on the start of the lane and each further head 2 units behind: z = 100,
        // 98, 96.
        EXPECT_NEAR(at.z, kLaneStart - 2.0f * static_cast<float>(i), 1e-3f);
        EXPECT_NEAR(crowd[i]->GetTransform().LocalScale().x, 0.35f, 1e-4f);
        EXPECT_GT(crowd[i]->GetTransform().Forward().z, 0.999f);
    }
    // Each block ends up 0.05 larger than the one before it: position 2 gives 1 + 2 * 0.05 = 1.1.
    const float grown[] = {1.0f, 1.05f, 1.1f};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(lane.GetListObstacles()[i]->GetTransform().LocalScale().x, grown[i], 1e-4f);
    }
    EXPECT_EQ(log.Count(Engine::LogLevel::Debug, "Prepare to final track done."), 1);
}

TEST_F(FinalTrackServiceTest, ALeaderAtStageTwoSurvivesTwoObstaclesAndDiesAtTheThird) {
    const std::vector<Head*> crowd = Crowd(2);
    Head& leader = *crowd[0];
    // Stage 2 pays for two blocks, 2 to 1 and 1 to 0; the hit at stage 0 kills. The lane has three
    // blocks, at positions 0, 1 and 2.
    leader.SetEvolve(2);
    FinalTrack& lane = MakeTrack(2);
    std::vector<int> stages;
    std::vector<Head*> leaders;
    // Subscribed before the run so the first hit is not missed. The handler sees the state after
    // the hit: the stage is already lowered, and a dead leader has already given up the front.
    auto hits = Service().ObstacleCollision.Subscribe([&] {
        stages.push_back(leader.EvolveStage().Stage().Value());
        leaders.push_back(Service().FinalHeads().front());
    });
    Run(lane);
    Engine::HeadlessLoop::RunUntil(
        *scene, [&] { return stages.size() == 3; }, 300);
    hits->Dispose();
    // Fatal, because the frame limit can also end the loop with fewer hits, and the entries are
    // indexed below.
    ASSERT_EQ(stages.size(), 3u);
    EXPECT_EQ(stages[0], 1);
    EXPECT_EQ(stages[1], 0);
    EXPECT_EQ(leaders[1], &leader) << "still leading at stage 0";
    EXPECT_EQ(leaders[2], crowd[1]) << "the head behind leads once the first is dead";
    EXPECT_EQ(leader.CurrentState(), Head::State::Death);
    EXPECT_EQ(crowd[1]->CurrentState(), Head::State::FinalRun);
}

TEST_F(FinalTrackServiceTest, TheLeadersOpenTheChestsOfTheRowInOrder) {
    const std::vector<Head*> crowd = Crowd(2);
    // At stage 1 each head survives one block and dies at its second.
    for (Head* head : crowd) head->SetEvolve(1);
    // Positions 0 .. 4, 1.5 apart from 8: blocks at 0, 1 and 3, chests at 2 and 4.
    FinalTrack& lane = MakeTrack(4, {}, false, 8.0f, 2);
    std::vector<Head*> openers;
    // Notes who leads at the moment a chest opens, which is the head that opened it.
    auto opened = Service().ChestCollision.Subscribe(
        [&] { openers.push_back(Service().FinalHeads().front()); });
    Run(lane);
    const auto& chests = lane.GetListChests();
    ASSERT_EQ(chests.size(), 2u);
    ASSERT_EQ(lane.GetListObstacles().size(), 3u);
    // Offset plus position times spacing: 8 + 2 * 1.5 = 11 and 8 + 4 * 1.5 = 14.
    const float chestAt[] = {11.0f, 14.0f};
    for (std::size_t i = 0; i < chests.size(); ++i) {
        EXPECT_NEAR(chests[i]->GetTransform().Position().z, kLaneStart + chestAt[i], 1e-3f);
        // The first chest holds 5 coins and the second 10. The number counts chests, not positions
        // in the row.
        EXPECT_EQ(chests[i]->CoinNumber(), 5 * static_cast<int>(i + 1)) << "numbered in order";
    }
    Engine::HeadlessLoop::RunUntil(
        *scene, [&] { return openers.size() == 2; }, 300);
    opened->Dispose();
    // The first head loses its stage and then its life at the first two blocks; the second
    // opens the first chest, drops a stage at the third block and opens the last chest.
    ASSERT_EQ(openers.size(), 2u);
    EXPECT_EQ(openers[0], crowd[1]);
    EXPECT_EQ(openers[1], crowd[1]);
    for (const Zorbit::Chest* chest : chests) EXPECT_TRUE(chest->IsOpen());
}

TEST_F(FinalTrackServiceTest, AHeadStillJumpingIntoTheCrowdStaysOutOfTheMarch) {
    const std::vector<Head*> crowd = Crowd(1);
    Head& late = SpawnStarted(HeadTest::ThreeStageHead(30, 1), {2.0f, 0.0f, 60.0f});
    Shoot(late, 1);
    // Stops while the late head is still in the air; the check after it makes sure the test really
    // has that case.
    FramesUntil(late, Head::State::JumpToPursue);
    ASSERT_EQ(late.CurrentState(), Head::State::JumpToPursue);
    // It missed the call onto the track, so it would follow the runner's crowd for good: as a
    // leader it would never reach the block and the run would never end.
    FinalTrack& lane = MakeTrack(0);
    int finished = 0;
    auto done = Service().FinalTrackFinished.Subscribe([&](bool) { ++finished; });
    Run(lane);
    // The late head is left out of the list, so only the one head that was already pursuing
    // marches.
    EXPECT_EQ(Service().FinalHeads(), crowd);
    Engine::HeadlessLoop::RunUntil(
        *scene, [&] { return finished > 0; }, 60 * 10);
    done->Dispose();
    // A head at stage 0 dies at the only block, which empties the march and ends the run.
    EXPECT_EQ(crowd[0]->CurrentState(), Head::State::Death);
    EXPECT_EQ(finished, 1) << "the march ends when the marching heads are gone";
}

TEST_F(FinalTrackServiceTest, ThreePairsPassedPayOnePointTwoTimesFiveToTen) {
    Crowd(1);
    // The lone head passes three pairs and dies at the block behind them.
    FinalTrack& lane = MakeTrack(0, {12, 20, 28}, false, 34.0f);
    int finished = 0;
    auto done = Service().FinalTrackFinished.Subscribe([&](bool value) {
        EXPECT_TRUE(value);
        ++finished;
    });
    Run(lane);
    // Ten seconds at most. The head has to get past the pair at 28 and on to the block at 34.
    Engine::HeadlessLoop::RunUntil(
        *scene, [&] { return finished > 0; }, 600);
    done->Dispose();
    EXPECT_EQ(finished, 1);
    // The first pair gives 1.0 and each further one adds 0.1, so three pairs give 1.2.
    EXPECT_EQ(log.Count(Engine::LogLevel::Debug, "FinalTrackMultiplier: 1.2"), 1);
    // Coins appear over time, not in the frame of the finish, so they are counted a second later.
    Frames(60);
    // The base amount is drawn from 5 to 10: 1.2 * 5 = 6 and 1.2 * 10 = 12.
    EXPECT_GE(CoinsUnder(lane), 6);
    EXPECT_LE(CoinsUnder(lane), 12);
    // They pour between the planes of the last pair passed.
    for (const Zorbit::Coin* coin : lane.GetGameObject().GetComponentsInChildren<Zorbit::Coin>()) {
        EXPECT_NEAR(coin->GetTransform().Position().z, kLaneStart + 28.0f, 1e-3f);
    }
}

TEST_F(FinalTrackServiceTest, NoPairPassedPaysFourToNineInFrontOfTheFirstPair) {
    FinalTrack& lane = MakeTrack(-1, {12, 20});
    std::vector<int> paid;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        // Fixed seeds make the forty draws the same in every run, so both ends of the range come
        // up reliably.
        Engine::Random::InitState(seed);
        // One lane serves all the runs, so a payment is the growth of the count.
        const int before = CoinsUnder(lane);
        Run(lane);  // an empty crowd finishes on the first frame
        Frames(40);
        paid.push_back(CoinsUnder(lane) - before);
    }
    // One step of 0.1 below the first pair's 1.0.
    EXPECT_EQ(log.Count(Engine::LogLevel::Debug, "FinalTrackMultiplier: 0.9"), 40);
    // 0.9 * 5 is 4.5 and pays 4, as there are no part coins; 0.9 * 10 pays the 9 below.
    EXPECT_EQ(*std::min_element(paid.begin(), paid.end()), 4);
    EXPECT_EQ(*std::max_element(paid.begin(), paid.end()), 9);
    for (const Zorbit::Coin* coin : lane.GetGameObject().GetComponentsInChildren<Zorbit::Coin>()) {
        EXPECT_LT(coin->GetTransform().Position().z, kLaneStart + 12.0f);
    }
}

// The counter is an index into the level's tracks, held at the last one: 7 with three tracks gives
// 2. With the setting on, the last track is taken whatever the counter says.
TEST_F(FinalTrackServiceTest, TheLevelUsesTheTrackOfTheCounterOrTheLastOne) {
    struct Row {
        const char* name;
        bool alwaysMax;
        int counter;
        int tracks;
        int chosen;
    };
    const Row rows[] = {
        {"first", false, 0, 3, 0},
        {"by the counter", false, 1, 3, 1},
        {"beyond the list", false, 7, 3, 2},
        {"always max", true, 0, 3, 2},
        {"always max of one", true, 4, 1, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        kit.tuned["B_ALWAYS_MAX_LEVELEND"] = row.alwaysMax;
        storage->CurrentLevelendNumber.SetValue(row.counter);
        std::vector<FinalTrack*> tracks;
        // New lanes for each row, so none starts out active from the row before.
        for (int i = 0; i < row.tracks; ++i) tracks.push_back(&MakeTrack());
        Service().SetFinalTrack(tracks);
        EXPECT_EQ(Service().CurrentFinalTarck(), tracks[static_cast<std::size_t>(row.chosen)]);
        // Exactly one lane may be active; the others must stay switched off.
        for (int i = 0; i < row.tracks; ++i) {
            EXPECT_EQ(tracks[static_cast<std::size_t>(i)]->GetGameObject().ActiveSelf(),
                      i == row.chosen);
        }
    }
}

TEST_F(FinalTrackServiceTest, EachFilledBossRaisesTheCounterByExactlyOne) {
    storage->CurrentLevelendNumber.SetValue(0);
    int finished = 0;
    auto done = Service().FinalTrackFinished.Subscribe([&](bool) { ++finished; });
    // In the second round the counter is already 1 while the level has a single track, so the last
    // one is used and the boss can still be filled.
    for (int level = 1; level <= 2; ++level) {
        SCOPED_TRACE(level);
        FinalTrack& lane = MakeTrack(-1, {}, true);
        Service().SetFinalTrack({&lane});
        ASSERT_NE(lane.Boss(), nullptr);
        EXPECT_EQ(Service().BossHeadTransform(), &lane.Boss()->GetTransform());
        // Gives the newly activated boss a frame before it is sprayed.
        Frames(1);
        Shoot(*lane.Boss(), 3);
        Shoot(*lane.Boss(), 3);  // more water after the fill changes nothing
        // The counter goes up at the fill itself, well before the finish is announced.
        EXPECT_EQ(storage->CurrentLevelendNumber.Value(), level);
        // 170 frames fall just short of the three seconds, and the 20 below carry the count to
        // 190, just past them.
        Frames(60 * 3 - 10);
        EXPECT_EQ(finished, level - 1) << "two seconds, then one more";
        Frames(20);
        EXPECT_EQ(finished, level);
    }
    // Long enough for a second announcement to show up, had the extra water started one.
    Frames(60 * 4);
    done->Dispose();
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(storage->CurrentLevelendNumber.Value(), 2);
}

TEST_F(FinalTrackServiceTest, TheCrowdDrinksTwentyUnitsBeforeTheBossAndTheTrackPaysOut) {
    const std::vector<Head*> crowd = Crowd(2);
    FinalTrack& lane = MakeTrack(-1, {}, true);
    int drunk = 0;
    auto done = Service().FinalTrackHeadDone.Subscribe([&] { ++drunk; });
    Run(lane);
    const float bossZ = lane.Boss()->GetTransform().Position().z;
    Engine::HeadlessLoop::RunUntil(
        *scene, [&] { return drunk > 0; }, 60 * 10);
    done->Dispose();
    // One event for the crowd, not one for each of its two heads.
    ASSERT_EQ(drunk, 1);
    // The boss is at z = 180, so the leader drinks at about 160.
    EXPECT_NEAR(crowd[0]->GetTransform().Position().z, bossZ - 20.0f, 1.0f);
    EXPECT_EQ(log.Count(Engine::LogLevel::Debug, "head go to final boss head"), 1);
    for (Head* head : crowd) EXPECT_EQ(head->CurrentState(), Head::State::Death);
    EXPECT_TRUE(Service().FinalHeads().empty());
    // Twenty coins at 0.1 s apart take two seconds; the third is slack, so that a surplus coin
    // would be counted too.
    Frames(60 * 3);
    EXPECT_EQ(CoinsUnder(lane), 20) << "the boss's coins, 0.1 s apart";
    // The crowd is gone but the boss was not filled, so the multiplier's payout has not happened.
    EXPECT_EQ(log.Count(Engine::LogLevel::Debug, "FinalTrackMultiplier"), 0)
        << "the run waits for the boss";
}

}  // namespace
