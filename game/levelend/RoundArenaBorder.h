#pragma once
// RoundArenaBorder: a disc border for a round arena, in the border object's local space: a
// position farther than `_radius` from the object's local origin in the local x-z plane is
// pulled in along its direction from the centre; its local height is kept.

#include "game/levelend/BaseArenaBorder.h"

namespace Zorbit {

class RoundArenaBorder : public BaseArenaBorder {
public:
    float _radius = 1.0f;

    float Radius() const { return _radius; }
    glm::vec3 ClampPosition(const glm::vec3& pos) const override;
};

}  // namespace Zorbit
