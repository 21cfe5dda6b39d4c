#pragma once
// PursueServiceConfig: the designers' layout of the runner's following crowd (rows of heads
// behind the runner along the track). The defaults are the asset's constructor values.

#include <glm/vec2.hpp>

namespace Zorbit {

class PursueServiceConfig {
public:
    enum class HeadsAlign { Center = 0, Left = 1, Right = 2 };

    glm::vec2 DistanceBetweenHeads{1.6f, 1.5f};
    float OffsetFromCharacter = 5.0f;
    int HeadInRow = 3;
    bool FollowToCharacter = false;
    HeadsAlign Align = HeadsAlign::Center;
};

}  // namespace Zorbit
