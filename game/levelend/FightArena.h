#pragma once
// FightArena: the arena object of a level's fight end: the camera pose for the fight, the
// object under which the enemy heads stand and the crowd's landing grid. Inactive in the level
// template; the flow activates it when the level ends in a fight.
//
// Contract:
// - GetArenaBorder() is the first BaseArenaBorder on the arena object or below it (inactive
//   ones included), else a border that lets everything through. The arena keeps the latter, so
//   the reference stays valid as long as the arena lives.

#include <memory>

#include "engine/core/Component.h"

namespace Engine {
class Transform;
}

namespace Zorbit {

class EmptyArenaBorder;
class FightArenaHeads;
class FightArenaPoints;
class IArenaBorder;

class FightArena : public Engine::Component {
public:
    FightArena();
    ~FightArena() override;

    Engine::Transform* _cameraOverview = nullptr;
    FightArenaHeads* _fightHeads = nullptr;
    FightArenaPoints* _points = nullptr;

    Engine::Transform* CameraOverview() const { return _cameraOverview; }
    FightArenaHeads* FightHeads() const { return _fightHeads; }
    FightArenaPoints* Points() const { return _points; }

    IArenaBorder& GetArenaBorder();

private:
    std::unique_ptr<EmptyArenaBorder> _noBorder;
};

}  // namespace Zorbit
