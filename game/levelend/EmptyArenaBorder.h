#pragma once
// EmptyArenaBorder: the border of an arena that has none: every position is inside.

#include "game/levelend/IArenaBorder.h"

namespace Zorbit {

class EmptyArenaBorder final : public IArenaBorder {
public:
    glm::vec3 ClampPosition(const glm::vec3& pos) const override { return pos; }
};

}  // namespace Zorbit
