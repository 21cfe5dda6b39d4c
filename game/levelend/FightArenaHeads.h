#pragma once
// FightArenaHeads: the object of an arena under which its enemy heads stand. The level file
// names the enemies (head id and stage) and the level template puts them here with their
// local poses; when the level is instantiated through the container, Construct makes each one
// from the collection's head template, marks it a fighter and sets its start stage before it
// starts. The arena is inactive until the flow activates it, so the enemies start (and wait in
// FightPrepare) from then on.
//
// Contract:
// - An id that names no head of the collection places nothing and logs one warning; a stage
//   beyond the head's stages is held to its highest.
// - GetHeads() is every Head below this object at the time of the call, inactive ones
//   included, in hierarchy order.
// - A plain Scene::Instantiate (no container) places no enemy: heads need their services.

#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/di/IInjectable.h"

namespace Zorbit {

class Head;

class FightArenaHeads : public Engine::Component, public Engine::IInjectable {
public:
    struct Enemy {
        int Id = 0;
        int Stage = 0;
        glm::vec3 LocalPosition{0.0f};
        glm::quat LocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    };

    std::vector<Enemy> _enemies;

    const std::vector<Enemy>& Enemies() const { return _enemies; }
    std::vector<Head*> GetHeads() const;

    void Construct(Engine::DiContainer& container) override;
};

}  // namespace Zorbit
