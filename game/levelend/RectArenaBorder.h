#pragma once
// RectArenaBorder: a box border in the border object's local space. ClampPosition takes the
// world position into that space, clamps x, y and z to the box and returns it in world space,
// so the box turns and moves with its object. An empty box (size 0 on an axis) pins that axis
// to the box's centre.

#include <glm/vec3.hpp>

#include "game/levelend/BaseArenaBorder.h"

namespace Zorbit {

class RectArenaBorder : public BaseArenaBorder {
public:
    struct Box {
        glm::vec3 Center{0.0f};
        glm::vec3 Size{0.0f};
    };

    Box _bounds;

    const Box& Bounds() const { return _bounds; }
    glm::vec3 ClampPosition(const glm::vec3& pos) const override;
};

}  // namespace Zorbit
