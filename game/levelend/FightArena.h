#pragma once
// FightArena: the arena object of a level's fight end: the camera pose for the fight, the
// object under which the enemy heads stand and the crowd's landing grid. Inactive in the level
// template; the flow activates it when the level ends in a fight.

#include "engine/core/Component.h"

namespace Engine {
class Transform;
}

namespace Zorbit {

class FightArenaPoints;

class FightArena : public Engine::Component {
public:
    Engine::Transform* _cameraOverview = nullptr;
    Engine::Transform* _fightHeads = nullptr;
    FightArenaPoints* _points = nullptr;

    Engine::Transform* CameraOverview() const { return _cameraOverview; }
    Engine::Transform* FightHeads() const { return _fightHeads; }
    FightArenaPoints* Points() const { return _points; }
};

}  // namespace Zorbit
