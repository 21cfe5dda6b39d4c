#pragma once
// FXService: the game's sound and touch feedback. It answers the runner's trigger, his shooter,
// the heads of the level, the fight, the final track and the lose service with one-shot sounds
// on the Fx channel, two looping sounds on the Scream channel and haptic pulses (HapticService,
// which leaves them out when the player switched haptics off).
//
// Contract:
// - Initialize (once) subscribes for the whole game: a coin the runner touches (CoinSound,
//   selection); an active gate he passes (an Evolve gate EvolveSoundGood / EvolveSoundBad by
//   IsPositive, any other gate BoostSoundGood / BoostSoundBad; heavy impact when positive, else
//   warning); a fight won (VictorySound); the final track finished (VictorySound); the crowd
//   hitting an obstacle (MainSound) or a chest (OpenChest) on the final track (heavy impact);
//   the runner caught by a head (ChewSound; a sand wall plays nothing). The fight's hit sounds
//   arrive with the fighters' hit events.
// - Start(levelHeads) (control starts) runs the level's feedback until Finish:
//   - each head: when its thirst runs empty within PraiseDistance of the runner's trigger, a
//     praise and the head's last-chance look; the first time it joins the crowd heavy impact
//     and PursueSound, the first time it merges there heavy impact and EvolveSoundGood;
//   - the spray: on every shot that hits, the shoot sound takes the ShootableSounds entry of the
//     lowest target type hit (Head before Flask before SandWall; none is silent) without
//     restarting a running clip, the shout stops, and a medium-impact pulse comes; the first
//     shot that hits nothing after a hit stops the spray and the shout resumes at once;
//   - the shout, in every frame while nothing is sprayed: the nearest thirsty head (FindNearest)
//     shouts one of its config's ShoutSounds at its loudness; a new nearest head starts its own
//     shout, no head stops it.
//   A second Start replaces the first. Heads destroyed meanwhile simply drop out.
// - Finish() (control ends) ends all of that and stops and drops both looping sounds; the
//   game-wide subscriptions stay. Dispose() ends both.
// - FindNearest(heads): only heads in state Thirst count. Each head's distance d is the path
//   length between the runner's percent on his current track and the head's projection on it;
//   a head projected ahead (greater percent) is measured against MinMaxShoutFrontDistance, any
//   other against MinMaxShoutBackDistance: loudness 1 at or inside near, 0 at or beyond far,
//   linear between. The loudest wins, the later one on a tie; a head at loudness 0 can win.
//   No counted head, or a runner without a track, gives (null, 0).
// - PlayCoinSound(): CoinSound and a selection pulse (the coins that chests and flasks pay).
// - Sounds play only on the channels the audio service has: a scene without audio channels
//   (a rig of the runner alone) still gets its pulses, and the looping sounds are then null.
// The runner's shooter and trigger are taken from CharcterService when the service is made (a
// missing one is a set-up error, std::logic_error); his agent is read at each search.

#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/di/ILifetime.h"
#include "engine/rx/CompositeDisposable.h"
#include "game/presentation/AudioChannelType.h"
#include "game/presentation/Sound.h"
#include "game/shooting/CharacterShooter.h"
#include "platform/haptics/HapticKind.h"

namespace Zorbit {

class AudioService;
class CharacterAgent;
class CharacterLoseService;
class CharacterTrigger;
class CharcterService;
class FightService;
class FinalTrackService;
class Gate;
class HapticService;
class Head;
class LevelHeadsContainer;
class RewardPraiseService;
class ShootFXServiceConfig;
class SoundData;

class FXService : public Engine::IInitializable, public Engine::IDisposableService {
public:
    FXService(CharcterService& character, AudioService& audio, HapticService& haptic,
              FightService& fight, FinalTrackService& finalTrack, ShootFXServiceConfig& config,
              RewardPraiseService& praise, CharacterLoseService& lose);
    ~FXService() override;
    FXService(const FXService&) = delete;
    FXService& operator=(const FXService&) = delete;

    void Initialize() override;
    void Dispose() override;
    void Start(LevelHeadsContainer& heads);
    void Finish();
    std::pair<Head*, float> FindNearest(const std::vector<Head*>& heads) const;
    void PlayCoinSound();

    bool IsStarted() const { return _isStarted; }
    // The level's looping sounds from Start to Finish, else null.
    const Sound* ShootSound() const { return _shootSound.get(); }
    const Sound* ShoutSound() const { return _shoutSound.get(); }
    // While true the shout plays and the spray is stopped.
    bool IsShout() const { return _isShout; }
    // The head whose shout plays; null when none does.
    const Head* LastHead() const { return _lastHead; }

private:
    static bool IsDead(const Head& head);
    const SoundData& HitSoundOf(const Head& hurt, const Head& striker) const;
    struct LevelHead {
        Head* head;
        Engine::AliveToken alive;
    };

    void WatchHead(Head& head);
    void OnGate(const Gate& gate);
    void OnShoot(const CharacterShooter::Targets& targets);
    void UpdateShout();
    void PlayFx(const SoundData& data);
    void Pulse(Platform::HapticKind kind);
    bool HasChannel(AudioChannelType type) const;

    CharcterService& _character;
    AudioService& _audio;
    HapticService& _haptic;
    FightService& _fight;
    FinalTrackService& _finalTrack;
    ShootFXServiceConfig& _config;
    RewardPraiseService& _praise;
    CharacterLoseService& _lose;
    CharacterShooter& _shooter;
    CharacterTrigger& _trigger;

    std::vector<LevelHead> _levelHeads;
    std::vector<Head*> _aliveHeads;  // scratch list of the frame's shout search
    SoundPtr _shootSound;
    SoundPtr _shoutSound;
    bool _isShout = false;
    bool _isStarted = false;
    Head* _lastHead = nullptr;
    // Last: disposing them ends every callback before the state above goes.
    Engine::CompositeDisposable _mainComposite;
    Engine::CompositeDisposable _composite;
};

}  // namespace Zorbit
