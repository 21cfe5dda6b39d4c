#pragma once
// FightArenaPoints: the grid on the arena where the crowd lands, rows of `CountInRow` points
// spaced by `Offsets` (x within a row, y between rows) in the component's local units.

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace Zorbit {

class FightArenaPoints : public Engine::Component {
public:
    glm::vec2 _offsets{1.5f, 1.5f};
    int _countInRow = 4;

    // `count` world positions, row by row forward along the local z, each row filled from the
    // centre outwards (for five: 0, 1, 2, -1, -2 spacings; for four: -0.5, 0.5, 1.5, -1.5).
    std::vector<glm::vec3> GetPoints(int count) const;
};

}  // namespace Zorbit
