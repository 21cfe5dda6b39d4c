#pragma once
// CharcterService: the holder of the runner's parts, which it starts and stops as one for the
// game flow. Registered for the whole scene; its parts are set with the scene
// (BuildCharacter), its collaborators injected by Construct.
//
// Contract:
// - Restart() (every level build, before the menu): the body is reset, the agent follows the
//   current level's start track from its start with offset 0, the guns are set up from the
//   level's gun settings, and the game immortality is switched off.
// - StartControl(screenPos) (the touch that leaves the menu): the following crowd is cleared,
//   steering and forward motion start with screenPos as the first touch point, shooting
//   starts, the effects start for the level's heads and the slow-down starts.
// - FinishControl(): steering, shooting, effects and slow-down stop.
// - StartFinalTrack(): the guns are set up again from the level's settings with distance,
//   density and rate 1 and the level's own angle and colours.
// - Restart, StartControl and StartFinalTrack need a built level: without one they throw
//   std::logic_error (the flow always builds the level first).

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/di/IInjectable.h"

namespace Zorbit {

class Character;
class CharacterAgent;
class CharacterController;
class CharacterImmortalityService;
class CharacterShooter;
class CharacterTrigger;
class FXService;
class Level;
class LevelService;
class PursueService;
class ShootLine;
class SlowDownCharacterService;
class WaterGunsService;

class CharcterService : public Engine::Component, public Engine::IInjectable {
public:
    // Set with the scene.
    CharacterAgent* _characterAgent = nullptr;
    CharacterController* _controller = nullptr;
    CharacterShooter* _shooter = nullptr;
    Zorbit::Character* _character = nullptr;
    Zorbit::CharacterTrigger* _characterTrigger = nullptr;
    WaterGunsService* _waterGunService = nullptr;
    Zorbit::ShootLine* _shootLine = nullptr;

    void Construct(Engine::DiContainer& container) override;

    void Restart();
    void StartControl(const glm::vec3& screenPos);
    void FinishControl();
    void StartFinalTrack();

    CharacterAgent* Agent() const { return _characterAgent; }
    CharacterController* Controller() const { return _controller; }
    Zorbit::Character* Character() const { return _character; }
    Zorbit::CharacterTrigger* CharacterTrigger() const { return _characterTrigger; }
    Zorbit::ShootLine* ShootLine() const { return _shootLine; }
    CharacterShooter* Shooter() const { return _shooter; }
    WaterGunsService* WaterGunService() const { return _waterGunService; }

private:
    Level& CurrentLevel() const;

    LevelService* _levelService = nullptr;
    PursueService* _pursue = nullptr;
    FXService* _fx = nullptr;
    SlowDownCharacterService* _slowDown = nullptr;
    CharacterImmortalityService* _characterImmortality = nullptr;
};

}  // namespace Zorbit
