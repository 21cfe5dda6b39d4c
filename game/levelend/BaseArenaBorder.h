#pragma once
// BaseArenaBorder: a border that lives on the arena object (or one of its children) as a scene
// component; FightArena::GetArenaBorder finds the first one. Derived borders give the shape.

#include "engine/core/Component.h"
#include "game/levelend/IArenaBorder.h"

namespace Zorbit {

class BaseArenaBorder : public Engine::Component, public IArenaBorder {
public:
    glm::vec3 ClampPosition(const glm::vec3& pos) const override = 0;
};

}  // namespace Zorbit
