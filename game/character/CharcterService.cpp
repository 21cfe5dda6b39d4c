/*
 * Passes the phases of the game flow on to the runner's parts: reset for a level, start, stop, and
 * fixed gun traits for the final track. The level is looked up anew in each phase that needs it,
 * so none is held between calls. Construct has to come first, as it supplies the collaborators.
 */
#include "game/character/CharcterService.h"

#include <stdexcept>

#include "engine/di/DiContainer.h"
#include "game/character/Character.h"
#include "game/character/CharacterAgent.h"
#include "game/character/CharacterController.h"
#include "game/character/CharacterImmortalityService.h"
#include "game/character/SlowDownCharacterService.h"
#include "game/heads/PursueService.h"
#include "game/level/Level.h"
#include "game/level/LevelService.h"
#include "game/presentation/FXService.h"
#include "game/shooting/CharacterShooter.h"
#include "game/shooting/WaterGunsService.h"

namespace Zorbit {

void CharcterService::Construct(Engine::DiContainer& container) {
    _levelService = &container.Resolve<LevelService>();
    _pursue = &container.Resolve<PursueService>();
    _fx = &container.Resolve<FXService>();
    _slowDown = &container.Resolve<SlowDownCharacterService>();
    _characterImmortality = &container.Resolve<CharacterImmortalityService>();
}

void CharcterService::Restart() {
    // Looked up before anything else, so a missing level throws while the parts are still
    // unchanged.
    Level& level = CurrentLevel();
    _character->Resetup();
    _characterAgent->SetTrack(level.StartTrack());
    // Follows SetTrack, so the agent returns to the start of the new track and not of the previous
    // one.
    _characterAgent->Restart();
    _waterGunService->Setup(level.GunsSettings());
    _characterImmortality->DisableGameImmortal();
}

void CharcterService::StartControl(const glm::vec3& screenPos) {
    Level& level = CurrentLevel();
    _pursue->Clear();
    _controller->StartControl(screenPos);
    _shooter->StartShoot();
    _fx->Start(level.LevelHeads());
    _slowDown->Start();
}

void CharcterService::FinishControl() {
    _controller->FinishControl();
    _shooter->FinishShoot();
    _fx->Finish();
    _slowDown->Finish();
}

void CharcterService::StartFinalTrack() {
    // A local copy: the level's own traits stay as they are for the next Restart.
    Level::GunsSettingsData settings = CurrentLevel().GunsSettings();
    settings.Traits.Distance = 1.0f;
    settings.Traits.Density = 1.0f;
    settings.Traits.Rate = 1.0f;
    _waterGunService->Setup(settings);
}

Level& CharcterService::CurrentLevel() const {
    // A call made before Construct is reported like one without a level.
    Level* level = _levelService ? _levelService->CurrentLevel() : nullptr;
    if (!level) throw std::logic_error("CharcterService: no level is built");
    return *level;
}

}  // namespace Zorbit
