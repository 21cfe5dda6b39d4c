/*
 * Drives the final run from choosing a track to paying out its coins. SetFinalTrack must come
 * first, since it resets the state and copies the track's lists; PrepareToFinalTrack then picks
 * the marching heads, and ExecuteFinalTrack starts the per-frame Step. Step moves the heads and
 * tests the leader against the front of each list until the crowd drinks, dies out or loses its
 * track. Subscriptions sit in two groups: _composite holds the run or its closing timer, while
 * _bossComposite holds the boss's fill and must survive the end of the run.
 */
#include "game/levelend/FinalTrackService.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/rx/Observable.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/heads/Head.h"
#include "game/heads/PursueService.h"
#include "game/level/LevelEndPlane.h"
#include "game/levelend/FinalTrack.h"
#include "game/presentation/VFXService.h"
#include "game/storage/DVRWrapper.h"
#include "game/storage/GameStorage.h"
#include "game/track/Chest.h"
#include "game/track/Obstacle.h"

namespace Zorbit {

namespace {

constexpr float kHeadSpacing = 2.0f;
constexpr float kLineUpJumpPower = 4.0f;
constexpr float kLineUpDuration = 0.5f;
constexpr float kFinalHeadScale = 0.35f;
constexpr float kFinalHeadScaleDuration = 0.2f;
constexpr float kRunSpeed = 10.0f;
constexpr float kDrinkBeforeBoss = 20.0f;
constexpr float kDrinkReach = 1.0f;
constexpr float kPlaneReach = 5.25f;
constexpr float kCollisionReach = 1.2f;
constexpr float kCoinPointHeight = 0.5f;
constexpr float kFirstCoinPointBefore = 2.0f;  // before the first pair, towards the crowd
constexpr double kBossFilledDelay = 2.0;
constexpr double kFinishedDelay = 1.0;
constexpr int kMinCoinFactor = 5;
constexpr int kMaxCoinFactor = 10;
constexpr float kMultiplierCoinsInterval = 0.05f;
constexpr float kMultiplierCoinsUp = 0.25f;
constexpr float kShowerHeight = 20.0f;
constexpr float kDefaultMultiplierStep = 0.1f;  // FinalTrack's own default

// Full three-dimensional distance between the two origins, so differences in height and to the
// side count too.
float Distance(const Engine::Component& a, const Engine::Component& b) {
    return glm::length(a.GetTransform().Position() - b.GetTransform().Position());
}

}  // namespace

FinalTrackService::FinalTrackService(PursueService& pursue, GameStorage& storage, DVRWrapper& dvr)
    : _pursue(pursue), _storage(storage), _dvr(dvr) {}

void FinalTrackService::SetFinalTrack(const std::vector<FinalTrack*>& tracks) {
    _composite.Clear();
    _bossComposite.Clear();
    _finalTrack = nullptr;
    _finalTrackAlive = {};
    _bossHead = nullptr;
    _finalHeads.clear();
    _obstacles.clear();
    _chests.clear();
    _levelEndPlanes.clear();
    _finalTrackIsFinished = false;
    _currentPlaneMultiplierNumber = 0;
    if (tracks.empty()) return;
    const int last = static_cast<int>(tracks.size()) - 1;
    // The stored number keeps growing with each filled boss and is clamped only when read: with 3
    // tracks, a stored 5 chooses index 2.
    const int index = _dvr.AlwaysMaxLevelend()
                          ? last
                          : std::clamp(_storage.CurrentLevelendNumber.Value(), 0, last);
    _finalTrack = tracks[static_cast<std::size_t>(index)];
    if (!_finalTrack) return;
    _finalTrackAlive = _finalTrack->GetAliveToken();
    // Activation has to come before the reads below: it runs the track's Awake, and until then the
    // lists are empty and a boss made from an id does not exist.
    _finalTrack->GetGameObject().SetActive(true);

    _bossHead = _finalTrack->Boss();
    if (_bossHead) {
        _bossComposite.Add(_bossHead->OnBossHeadFulled.First().Subscribe([this] {
            // Raised at the fill and not after the delay, so it counts even if the level is gone
            // before the timer fires.
            _storage.CurrentLevelendNumber.SetValue(_storage.CurrentLevelendNumber.Value() + 1);
            _bossComposite.Add(
                Engine::Observable<>::Timer(kBossFilledDelay, true).Subscribe([this] {
                    // The level may be replaced during the delay; without this test the finish
                    // would be reported for a track that no longer exists.
                    if (_finalTrackAlive) FinishFinalTrack(true);
                }));
        }));
    }

    // These are copies: the run erases what it has passed while the track's own lists stay whole.
    _obstacles = _finalTrack->GetListObstacles();
    _chests = _finalTrack->GetListChests();
    _levelEndPlanes = _finalTrack->GetLevelEndPlanes();
    const std::size_t half = _levelEndPlanes.size() / 2;
    if (half > 0) {
        // Planes 0 and half form the first pair. With them at x -3 and 3, z 12, height 0 and a
        // track facing +z, the point is (0, 0.5, 10).
        const glm::vec3 between = (_levelEndPlanes[0]->GetTransform().Position() +
                                   _levelEndPlanes[half]->GetTransform().Position()) *
                                  0.5f;
        _spawnMultiplierCoinsPosition =
            between - _finalTrack->GetTransform().Forward() * kFirstCoinPointBefore +
            glm::vec3(0.0f, kCoinPointHeight, 0.0f);
    } else {
        _spawnMultiplierCoinsPosition =
            _finalTrack->GetTransform().Position() + glm::vec3(0.0f, kCoinPointHeight, 0.0f);
    }
    for (Obstacle* obstacle : _obstacles) obstacle->GetTransform().SetLocalScale(glm::vec3(0.0f));
}

Engine::SequencePtr FinalTrackService::PrepareToFinalTrack() {
    // Fired before the heads are collected, because its subscribers are what moves the crowd into
    // FinalRun; collected earlier, the list would miss them.
    OnFinalTrackPrepared.OnNext(Engine::Unit{});
    // Only the heads that answered the call march: one still jumping into the crowd keeps
    // following the runner, and as a leader it would hold the run up for good.
    _finalHeads.clear();
    for (Head* head : _pursue.GetHeads()) {
        if (head->CurrentState() == Head::State::FinalRun) _finalHeads.push_back(head);
    }
    Engine::SequencePtr sequence = Engine::Tweens::Sequence();
    if (FinalTrack* track = CurrentFinalTarck()) {
        const Engine::Transform& lane = track->GetTransform();
        const glm::vec3 forward = lane.Forward();
        const glm::quat facing = Engine::Quaternion::LookRotation(forward, lane.Up());
        for (std::size_t i = 0; i < _finalHeads.size(); ++i) {
            Engine::Transform& head = _finalHeads[i]->GetTransform();
            const glm::vec3 place =
                lane.Position() - forward * (kHeadSpacing * static_cast<float>(i));
            // Each jump is inserted at time 0, so they all play together and the sequence lasts
            // one jump, however many heads there are.
            sequence->Insert(0.0f,
                             Engine::Tweens::Jump(head, place, kLineUpJumpPower, 1, kLineUpDuration)
                                 ->SetLink(head.GetGameObject()));
            // MoveHeads walks each head along its own forward, so this rotation also sets the
            // direction of the march.
            head.SetRotation(facing);
            // Runs outside the returned sequence, so waiting for the sequence does not wait for
            // this tween.
            Engine::Tweens::Scale(head, kFinalHeadScale, kFinalHeadScaleDuration)
                ->SetLink(head.GetGameObject());
        }
        for (Obstacle* obstacle : _obstacles) obstacle->ApplyStartScale();
    }
    Engine::Log::Debug("Prepare to final track done.");
    return sequence;
}

Engine::Transform* FinalTrackService::GetLastHeadTransform() const {
    if (_finalHeads.empty() || !CurrentFinalTarck()) return nullptr;
    return &_finalHeads.back()->GetTransform();
}

// Guards the raw pointer: the token fails once the track is destroyed, so callers ask again each
// time instead of keeping the result.
FinalTrack* FinalTrackService::CurrentFinalTarck() const {
    return _finalTrackAlive ? _finalTrack : nullptr;
}

Engine::Transform* FinalTrackService::BossHeadTransform() const {
    FinalTrack* track = CurrentFinalTarck();
    return track ? track->BossHead() : nullptr;
}

void FinalTrackService::ExecuteFinalTrack() {
    // Drops an earlier subscription, so a repeated call cannot step the run twice per frame. The
    // finished flag is not reset here; only SetFinalTrack does that.
    _composite.Clear();
    _composite.Add(Engine::Observable<>::EveryUpdate().Subscribe([this] { Step(); }));
}

bool FinalTrackService::DrinkPoint(glm::vec3& point) const {
    const Engine::Transform* boss = BossHeadTransform();
    if (!boss) return false;
    point = boss->Position() - boss->Forward() * kDrinkBeforeBoss;
    return true;
}

void FinalTrackService::Step() {
    if (_finalTrackIsFinished) return;
    if (!CurrentFinalTarck()) {
        // The level went away under the run (a rebuild): nothing of it may be touched.
        _composite.Clear();
        _finalTrackIsFinished = true;
        _finalHeads.clear();
        return;
    }
    glm::vec3 drinkPoint(0.0f);
    // Also protects the front() call below. When the leader's death empties the crowd, the run
    // finishes here on the next frame.
    if (_finalHeads.empty() || !DrinkPoint(drinkPoint)) {
        FinishFinalTrack(true);
        return;
    }
    // At 60 frames a second the leader moves about 0.17 units a frame, well inside this reach;
    // weigh the two together when changing kRunSpeed.
    if (glm::length(_finalHeads.front()->GetTransform().Position() - drinkPoint) <= kDrinkReach) {
        Engine::Log::Debug("head go to final boss head");
        DrinkFinalHead(drinkPoint);
        return;
    }
    MoveHeads();
    // Must run before CheckCollisions: it reads the leader unchecked, and a collision can remove
    // the last head.
    CheckMultipliers();
    CheckCollisions();
}

void FinalTrackService::MoveHeads() {
    const float step = kRunSpeed * Engine::Time::DeltaTime();
    for (Head* head : _finalHeads) {
        Engine::Transform& transform = head->GetTransform();
        transform.SetPosition(transform.Position() + transform.Forward() * step);
    }
}

void FinalTrackService::CheckMultipliers() {
    const std::size_t half = _levelEndPlanes.size() / 2;
    // The count of passed pairs is also the index of the next one: with 10 planes and 2 pairs
    // passed, planes 2 and 7 are next. This relies on each half being in running order.
    const auto passed = static_cast<std::size_t>(_currentPlaneMultiplierNumber);
    if (half == 0 || passed >= half) return;
    LevelEndPlane& left = *_levelEndPlanes[passed];
    LevelEndPlane& right = *_levelEndPlanes[passed + half];
    // Only the left plane is measured, and its sideways offset counts: at equal height, a plane 3
    // units aside triggers about 4.3 units ahead.
    if (Distance(*_finalHeads.front(), left) > kPlaneReach) return;
    left.ActivateMultiplier();
    right.ActivateMultiplier();
    // Moves the payout point along, so the finish pours at the last pair passed.
    _spawnMultiplierCoinsPosition =
        (left.GetTransform().Position() + right.GetTransform().Position()) * 0.5f +
        glm::vec3(0.0f, kCoinPointHeight, 0.0f);
    ++_currentPlaneMultiplierNumber;
}

void FinalTrackService::CheckCollisions() {
    // Only the front of the list is tested, which works because the track builds its row in
    // running order.
    if (!_obstacles.empty() &&
        Distance(*_finalHeads.front(), *_obstacles.front()) <= kCollisionReach) {
        Head& leader = *_finalHeads.front();
        // A leader at stage 2 survives two obstacles and dies at the third; the head behind it
        // then leads.
        if (leader.EvolveStage().Stage().Value() <= 0) {
            leader.PlayDeath();
            _finalHeads.erase(_finalHeads.begin());
        } else {
            leader.Evolve(-1);
        }
        _obstacles.front()->PlayDeath();
        // Erased at once, so the same obstacle cannot cost another stage on the next frame.
        _obstacles.erase(_obstacles.begin());
        ObstacleCollision.OnNext(Engine::Unit{});
    }
    // The crowd is tested again because the obstacle above may have taken the last head.
    if (!_chests.empty() && !_finalHeads.empty() &&
        Distance(*_finalHeads.front(), *_chests.front()) <= kCollisionReach) {
        _chests.front()->OpenChest();
        _chests.erase(_chests.begin());
        ChestCollision.OnNext(Engine::Unit{});
    }
}

void FinalTrackService::DrinkFinalHead(const glm::vec3& drinkPoint) {
    for (Head* head : _finalHeads) head->PlayDeath();
    _finalHeads.clear();
    _composite.Clear();
    _finalTrackIsFinished = true;
    FinalTrackHeadDone.OnNext(Engine::Unit{});
    // Looked up after the signal, since a subscriber may have torn the level down.
    FinalTrack* track = CurrentFinalTarck();
    if (!track) return;
    track->SpawnFinalCoins();
    if (VFXService* vfx = VFXService::Instance()) {
        vfx->PlayEffect(VFXService::EffectType::MoneyCoinShower, drinkPoint,
                        Engine::Quaternion::Euler(-90.0f, 0.0f, 0.0f), kShowerHeight);
    }
    if (!_bossHead) {
        // Nobody to spray: the level end goes on as if a boss had been filled.
        _bossComposite.Add(Engine::Observable<>::Timer(kBossFilledDelay, true).Subscribe([this] {
            if (_finalTrackAlive) FinishFinalTrack(true);
        }));
    }
}

void FinalTrackService::FinishFinalTrack(bool value) {
    // Has to precede the Add below, or it would cancel the closing timer as well.
    _composite.Clear();
    _finalTrackIsFinished = true;
    _composite.Add(Engine::Observable<>::Timer(kFinishedDelay, true).Subscribe([this, value] {
        FinalTrackFinished.OnNext(value);
    }));
    FinalTrack* track = CurrentFinalTarck();
    const float step = track ? track->GetIntervalMultiplierValue() : kDefaultMultiplierStep;
    // Three pairs at a step of 0.1 give 0.1 * 2 + 1 = 1.2, and a factor of 7 then pays trunc(8.4)
    // = 8 coins. With no pair passed it is 0.9, so a factor of 5 pays 4.
    const float multiplier = step * static_cast<float>(_currentPlaneMultiplierNumber - 1) + 1.0f;
    std::ostringstream text;
    text << "FinalTrackMultiplier: " << multiplier;
    Engine::Log::Debug(text.str());
    // The upper bound is exclusive, hence the + 1 that lets 10 be drawn.
    const int factor = Engine::Random::Default().NextRange(kMinCoinFactor, kMaxCoinFactor + 1);
    const int coins = static_cast<int>(std::trunc(multiplier * static_cast<float>(factor)));
    if (track) {
        track->SpawnCoinsSet(
            coins, kMultiplierCoinsInterval,
            _spawnMultiplierCoinsPosition + glm::vec3(0.0f, kMultiplierCoinsUp, 0.0f));
    }
    // Cleared only after the multiplier has used it; PassedMultipliers therefore already reads 0
    // when FinalTrackFinished fires.
    _currentPlaneMultiplierNumber = 0;
}

}  // namespace Zorbit
