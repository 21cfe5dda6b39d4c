#pragma once
// FXService: the game's sound and touch feedback to what happens on the track, in the fight and
// on the final track. Start runs the feedback for a level's heads while the runner is steered;
// Finish stops it.
//
// The feedback itself (sprays, shouts, pulses) arrives with the effects; until then the service
// only keeps the level it was started for.

#include "engine/di/ILifetime.h"

namespace Zorbit {

class AudioService;
class CharacterLoseService;
class CharcterService;
class LevelHeadsContainer;
class FightService;
class FinalTrackService;
class HapticService;
class RewardPraiseService;
class ShootFXServiceConfig;

class FXService : public Engine::IInitializable, public Engine::IDisposableService {
public:
    FXService(CharcterService& character, AudioService& audio, HapticService& haptic,
              FightService& fight, FinalTrackService& finalTrack, ShootFXServiceConfig& config,
              RewardPraiseService& praise, CharacterLoseService& lose);
    void Initialize() override;
    void Dispose() override;
    void Start(LevelHeadsContainer& heads);
    void Finish();
    bool IsStarted() const { return _heads != nullptr; }

private:
    CharcterService& _character;
    AudioService& _audio;
    HapticService& _haptic;
    FightService& _fight;
    FinalTrackService& _finalTrack;
    ShootFXServiceConfig& _config;
    RewardPraiseService& _praise;
    CharacterLoseService& _lose;
    LevelHeadsContainer* _heads = nullptr;
};

}  // namespace Zorbit
