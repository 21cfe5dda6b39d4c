/*
 * Turns game events into one-shot sounds, two looping sounds and haptic pulses. Subscriptions made
 * in Initialize live in _mainComposite until Dispose, while those made in Start live in _composite
 * until Finish, so a level can be restarted without touching the game-wide ones. Within a level
 * _isShout decides which loop has control: OnShoot flips it as the jet starts or stops hitting,
 * and the per-frame UpdateShout runs only while it is true. PlayFx checks for its channel before
 * playing, so a scene without audio still gets its pulses.
 */
#include "game/presentation/FXService.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/rx/Observable.h"
#include "game/character/CharacterAgent.h"
#include "game/character/CharacterLoseService.h"
#include "game/character/CharacterTrigger.h"
#include "game/character/CharcterService.h"
#include "game/character/RequiredPart.h"
#include "game/heads/Head.h"
#include "game/heads/HeadConfig.h"
#include "game/heads/HeadPresenter.h"
#include "game/level/LevelHeadsContainer.h"
#include "game/level/Track.h"
#include "game/levelend/FightService.h"
#include "game/levelend/FinalTrackService.h"
#include "game/presentation/AudioService.h"
#include "game/presentation/HapticService.h"
#include "game/presentation/ShootFXServiceConfig.h"
#include "game/track/Gate.h"
#include "game/ui/RewardPraiseService.h"

namespace Zorbit {

using Platform::HapticKind;

namespace {

// One of the head's shouts, chosen anew each time a head starts shouting.
SoundData ShoutOf(const Head& head) {
    // The empty-list check has to come before the draw, since there would be no valid index to
    // pick; a head without shouts gets the empty sound.
    if (!head._config || head._config->ShoutSounds.empty()) return SoundData::Empty();
    const auto& shouts = head._config->ShoutSounds;
    return shouts[static_cast<std::size_t>(
        Engine::Random::Range(0, static_cast<int>(shouts.size())))];
}

}  // namespace

// Everything passed in is kept by reference, so these services must outlive this one. The shooter
// and trigger are resolved here once, so the character must already have both parts, and replacing
// them later would not be noticed.
FXService::FXService(CharcterService& character, AudioService& audio, HapticService& haptic,
                     FightService& fight, FinalTrackService& finalTrack,
                     ShootFXServiceConfig& config, RewardPraiseService& praise,
                     CharacterLoseService& lose)
    : _character(character),
      _audio(audio),
      _haptic(haptic),
      _fight(fight),
      _finalTrack(finalTrack),
      _config(config),
      _praise(praise),
      _lose(lose),
      _shooter(RequiredPart(character.Shooter(), "FXService", "shooter")),
      _trigger(RequiredPart(character.CharacterTrigger(), "FXService", "trigger")) {}

FXService::~FXService() = default;

// Each call adds a full set of subscriptions to _mainComposite, so a second call would double
// every sound and pulse.
void FXService::Initialize() {
    _mainComposite.Add(_trigger.Coin().OnTriggered().Subscribe([this] { PlayCoinSound(); }));
    _mainComposite.Add(
        _trigger.Gate().OnTriggered().Subscribe([this](Gate* gate) { OnGate(*gate); }));
    _mainComposite.Add(_fight.FightFinished.Subscribe([this](bool won) {
        if (won) PlayFx(_config.VictorySound);
    }));
    _mainComposite.Add(_fight.FightMeleeHit.Subscribe([this](const FightService::Hit& hit) {
        // The attacker's sound, then the defender's.
        PlayFx(HitSoundOf(*hit.first, *hit.first));
        // In melee each fighter is passed as both hurt and striker, so its own stage picks its
        // sound: a living attacker at stage 3 and a living defender at stage 1 give HitSound, then
        // HitBladeSound.
        PlayFx(HitSoundOf(*hit.second, *hit.second));
        Pulse(IsDead(*hit.first) || IsDead(*hit.second) ? HapticKind::Heavy
                                                        : HapticKind::Selection);
    }));
    _mainComposite.Add(_fight.FightRangeHit.Subscribe([this](const FightService::Hit& hit) {
        // At range just the target is hurt, so one sound plays, and the shooter's stage chooses it
        // unless the target died.
        PlayFx(HitSoundOf(*hit.second, *hit.first));
        Pulse(IsDead(*hit.second) ? HapticKind::Heavy : HapticKind::Selection);
    }));
    _mainComposite.Add(
        _finalTrack.FinalTrackFinished.Subscribe([this] { PlayFx(_config.VictorySound); }));
    _mainComposite.Add(_finalTrack.ObstacleCollision.Subscribe([this] {
        PlayFx(_config.MainSound);
        Pulse(HapticKind::Heavy);
    }));
    _mainComposite.Add(_finalTrack.ChestCollision.Subscribe([this] {
        PlayFx(_config.OpenChest);
        Pulse(HapticKind::Heavy);
    }));
    _mainComposite.Add(_lose.OnLoseStarted().Subscribe([this](CharacterLoseService::LoseType type) {
        if (type == CharacterLoseService::LoseType::Head) PlayFx(_config.ChewSound);
    }));
}

// A head without a Health object counts as alive.
bool FXService::IsDead(const Head& head) {
    return head.Health && head.Health->IsEmpty().Value();
}

// The die sound when `hurt` has no hit points left, else the blade hit for a striker below stage 2
// and the heavy hit from stage 2 on.
const SoundData& FXService::HitSoundOf(const Head& hurt, const Head& striker) const {
    if (IsDead(hurt)) return _config.DieSound;
    // The cast is there because EvolveStage() is not callable on a const head; only the stage
    // value is read through it.
    return const_cast<Head&>(striker).EvolveStage().Stage().Value() < 2 ? _config.HitBladeSound
                                                                        : _config.HitSound;
}

void FXService::Dispose() {
    Finish();
    _mainComposite.Dispose();
}

// Finish comes first so that a restart drops the previous level's subscriptions, sounds and heads
// instead of stacking a second set on top.
void FXService::Start(LevelHeadsContainer& heads) {
    Finish();
    _isStarted = true;
    for (Head* head : heads.Heads()) {
        // The token is stored beside the raw pointer because a head can be destroyed during the
        // level; UpdateShout asks the token before it touches the pointer.
        _levelHeads.push_back({head, head->GetAliveToken()});
        WatchHead(*head);
    }

    if (HasChannel(AudioChannelType::Scream)) {
        _shoutSound = _audio.CreateSound(SoundData::Empty(), AudioChannelType::Scream);
        _shoutSound->SetIsLooped(true);
        // The shout starts silent and gets its real volume from UpdateShout, whereas the spray
        // below stays at full volume and is controlled by Play and Stop alone.
        _shoutSound->SetVolume(0.0f);
        _shootSound = _audio.CreateSound(SoundData::Empty(), AudioChannelType::Scream);
        _shootSound->SetIsLooped(true);
        _shootSound->SetVolume(1.0f);
        _composite.Add(_shoutSound);
        _composite.Add(_shootSound);
    }
    _lastHead = nullptr;
    // The level opens in shout mode with no last head, so the first update that finds a thirsty
    // head starts its shout.
    _isShout = true;

    _composite.Add(_shooter.OnShoot().Subscribe(
        [this](const CharacterShooter::Targets& targets) { OnShoot(targets); }));
    _composite.Add(Engine::Observable<>::EveryUpdate().Subscribe([this] {
        if (_isShout) UpdateShout();
    }));
}

// Clearing the composite first ends the callbacks before the sounds and heads they use are
// dropped. It also works when nothing was started, which Start and Dispose rely on.
void FXService::Finish() {
    _composite.Clear();
    _shootSound.reset();
    _shoutSound.reset();
    _levelHeads.clear();
    _lastHead = nullptr;
    _isShout = false;
    _isStarted = false;
}

std::pair<Head*, float> FXService::FindNearest(const std::vector<Head*>& heads) const {
    std::pair<Head*, float> best{nullptr, 0.0f};
    const CharacterAgent* agent = _character.Agent();
    const Track* track = agent ? agent->CurrentTrack() : nullptr;
    if (!track) return best;
    const Engine::SplinePath& spline = track->Spline();
    const float runner = agent->Percent().Value();
    for (Head* head : heads) {
        if (head->CurrentState() != Head::State::Thirst) continue;
        const float at = spline.Project(head->GetTransform().Position());
        const float distance = std::abs(at - runner) * spline.Length();
        const glm::vec2& nearFar =
            at > runner ? _config.MinMaxShoutFrontDistance : _config.MinMaxShoutBackDistance;
        // The range is passed far end first, so loudness rises as the distance shrinks. With a
        // path of length 200, the runner at 0.25 and a head at 0.30, the distance is 10; for near
        // 5 and far 25 that gives (10 - 25) / (5 - 25) = 0.75.
        const float loudness = Engine::Mathf::InverseLerp(nearFar.y, nearFar.x, distance);
        // The null check lets the first counted head in even at loudness 0. Heads beyond their far
        // distance all tie at 0, so among them list order decides, not distance.
        if (!best.first || !(best.second > loudness)) best = {head, loudness};
    }
    return best;
}

void FXService::PlayCoinSound() {
    PlayFx(_config.CoinSound);
    Pulse(HapticKind::Selection);
}

void FXService::WatchHead(Head& head) {
    Head* watched = &head;
    _composite.Add(head.Thirst()
                       .Decreased()
                       .Where([watched](int) { return watched->Thirst().IsEmpty().Value(); })
                       .First()
                       .Subscribe([this, watched] {
                           const glm::vec3 runner = _trigger.GetTransform().Position();
                           const glm::vec3 at = watched->GetTransform().Position();
                           // First() has already been used up at this point, so a head that runs
                           // empty too far away gets no praise later, even if the runner comes
                           // closer.
                           if (glm::distance(runner, at) > _config.PraiseDistance) return;
                           _praise.ShowPraise();
                           if (Zorbit::HeadPresenter* presenter = watched->HeadPresenter()) {
                               presenter->DrunkLastChance();
                           }
                       }));
    _composite.Add(head.OnPursueAdded.First().Subscribe([this] {
        Pulse(HapticKind::Heavy);
        PlayFx(_config.PursueSound);
    }));
    _composite.Add(head.OnPursueMerged.First().Subscribe([this] {
        Pulse(HapticKind::Heavy);
        PlayFx(_config.EvolveSoundGood);
    }));
}

void FXService::OnGate(const Gate& gate) {
    const Gate::Data data = gate.CurrentData();
    const bool good = data.IsPositive();
    if (data.Currency == Gate::Currency::Evolve) {
        PlayFx(good ? _config.EvolveSoundGood : _config.EvolveSoundBad);
    } else {
        PlayFx(good ? _config.BoostSoundGood : _config.BoostSoundBad);
    }
    Pulse(good ? HapticKind::Heavy : HapticKind::Warning);
}

void FXService::OnShoot(const CharacterShooter::Targets& targets) {
    // Repeated misses do nothing; only the change from hitting to missing stops the spray and lets
    // UpdateShout take over again.
    if (targets.empty()) {
        if (!_isShout) {
            _isShout = true;
            if (_shootSound) _shootSound->Stop();
        }
        return;
    }
    // The early return above guarantees at least one target, so the result can be dereferenced.
    const auto lowest =
        std::min_element(targets.begin(), targets.end(), [](const auto& a, const auto& b) {
            return a.first->TriggerType() < b.first->TriggerType();
        });
    const auto entry = _config.ShootableSounds.find(lowest->first->TriggerType());
    const SoundData spray =
        entry != _config.ShootableSounds.end() ? entry->second : SoundData::Empty();
    // The clip is set before Play below, so the first hit starts with the right spray. Comparing
    // first leaves a running loop alone while the target type stays the same.
    if (_shootSound && !(spray == _shootSound->Data())) _shootSound->SetData(spray);
    if (_isShout) {
        if (_shoutSound) _shoutSound->Stop();
        if (_shootSound) _shootSound->Play();
        // Without this reset, UpdateShout would later see the same head as before, take its shout
        // for still playing and leave it silent.
        _lastHead = nullptr;
        _isShout = false;
    }
    Pulse(HapticKind::Medium);
}

// Runs each frame in shout mode: it filters out destroyed heads, picks one through FindNearest and
// changes the clip only when the pick changes.
void FXService::UpdateShout() {
    _aliveHeads.clear();
    for (const LevelHead& level : _levelHeads) {
        if (level.alive.IsAlive()) _aliveHeads.push_back(level.head);
    }
    const auto [head, loudness] = FindNearest(_aliveHeads);
    if (!head) {
        // Forgetting the head lets it start its shout again should it come back.
        if (_shoutSound) _shoutSound->Stop();
        _lastHead = nullptr;
        return;
    }
    if (head != _lastHead) {
        if (_shoutSound) {
            _shoutSound->SetData(ShoutOf(*head));
            _shoutSound->Play();
        }
        _lastHead = head;
    }
    // Set on every frame, not just on a new head, because the loudness follows the distance as the
    // runner moves.
    if (_shoutSound) _shoutSound->SetVolume(loudness);
}

// The audio service treats a missing channel as an error, so the check has to come before the
// call.
void FXService::PlayFx(const SoundData& data) {
    if (HasChannel(AudioChannelType::Fx)) _audio.PlayOneShot(data, AudioChannelType::Fx);
}

void FXService::Pulse(HapticKind kind) {
    _haptic.Haptic(kind);
}

// An entry holding a null channel counts as missing, just like no entry.
bool FXService::HasChannel(AudioChannelType type) const {
    const auto channel = _audio._channels.find(type);
    return channel != _audio._channels.end() && channel->second != nullptr;
}

}  // namespace Zorbit
