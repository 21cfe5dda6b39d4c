#include "game/presentation/FXService.h"

namespace Zorbit {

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
      _lose(lose) {}

void FXService::Initialize() {}

void FXService::Dispose() {
    Finish();
}

void FXService::Start(LevelHeadsContainer& heads) {
    _heads = &heads;
}

void FXService::Finish() {
    _heads = nullptr;
}

}  // namespace Zorbit
