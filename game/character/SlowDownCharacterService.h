#pragma once
// SlowDownCharacterService: slows the runner while his water jet reaches targets, so that he
// has time to fill them.
//
// Contract:
// - Start(): every SlowDownUpdateInterval seconds of game time (the first one interval after
//   the start) until Finish: t = the inverse lerp of the shoot line's MinHitDistance between
//   the config's MinMaxSlowDownDistance x and y, clamped to 0..1, and the controller's forward
//   speed factor becomes SlowDownFactorCurve(t). With nothing hit t is 1.
// - Start while running restarts the interval; Finish and Dispose stop it (safe to repeat).
// - The shoot line and the controller are taken from CharcterService when the service is made.

#include "engine/di/ILifetime.h"
#include "engine/rx/Disposable.h"

namespace Zorbit {

class CharacterController;
class CharcterService;
class ShootLine;
class SlowDownCharacterConfig;

class SlowDownCharacterService : public Engine::IDisposableService {
public:
    SlowDownCharacterService(CharcterService& character, SlowDownCharacterConfig& config);
    ~SlowDownCharacterService() override;
    SlowDownCharacterService(const SlowDownCharacterService&) = delete;
    SlowDownCharacterService& operator=(const SlowDownCharacterService&) = delete;

    void Start();
    void Finish();
    void Dispose() override { Finish(); }
    bool IsRunning() const { return _disposable != nullptr; }

private:
    void UpdateSpeed();

    Zorbit::ShootLine& _shootLine;
    CharacterController& _controller;
    SlowDownCharacterConfig& _config;
    Engine::Disposable _disposable;
};

}  // namespace Zorbit
