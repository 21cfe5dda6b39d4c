/*
 * Samples the shoot line's hit distance on a timer and turns it into the controller's forward
 * speed factor. Start opens the timer; Finish, which Dispose and the destructor also use, closes
 * it. Finish leaves the last factor in place, and CharacterController::StartControl sets it back
 * to 1.
 */
#include "game/character/SlowDownCharacterService.h"

#include "engine/math/Mathf.h"
#include "engine/rx/Observable.h"
#include "game/character/CharacterController.h"
#include "game/character/CharcterService.h"
#include "game/character/RequiredPart.h"
#include "game/character/SlowDownCharacterConfig.h"
#include "game/shooting/ShootLine.h"

namespace Zorbit {

SlowDownCharacterService::SlowDownCharacterService(CharcterService& character,
                                                   SlowDownCharacterConfig& config)
    : _shootLine(RequiredPart(character.ShootLine(), "SlowDownCharacterService", "ShootLine")),
      _controller(
          RequiredPart(character.Controller(), "SlowDownCharacterService", "CharacterController")),
      _config(config) {}

SlowDownCharacterService::~SlowDownCharacterService() {
    Finish();
}

void SlowDownCharacterService::Start() {
    Finish();
    _disposable =
        Engine::Observable<>::Interval(_config.SlowDownUpdateInterval).Subscribe([this](long long) {
            UpdateSpeed();
        });
}

void SlowDownCharacterService::Finish() {
    if (!_disposable) return;
    Engine::Disposable running = std::move(_disposable);
    running->Dispose();
}

void SlowDownCharacterService::UpdateSpeed() {
    const glm::vec2 range = _config.MinMaxSlowDownDistance;
    // With the default range of 4 to 14, a hit at 9 gives t = 0.5, which the default curve turns
    // into a factor of about 0.725.
    const float t = Engine::Mathf::InverseLerp(range.x, range.y, _shootLine.MinHitDistance());
    _controller.SetForwardSpeedFactor(_config.SlowDownFactorCurve.Evaluate(t));
}

}  // namespace Zorbit
