#pragma once
// IArenaBorder: what keeps the fighters and the steering point of a fight inside its arena.
// ClampPosition returns the nearest position inside the border (the position itself when it is
// inside already).

#include <glm/vec3.hpp>

namespace Zorbit {

class IArenaBorder {
public:
    virtual ~IArenaBorder() = default;

    virtual glm::vec3 ClampPosition(const glm::vec3& pos) const = 0;
};

}  // namespace Zorbit
