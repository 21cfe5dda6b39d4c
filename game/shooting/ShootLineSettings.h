#pragma once
// ShootLineSettings: the designer values of the runner's shoot line
// (content/config/ShootLine.json): how many rays make the fan, the ranges its factors map onto, and
// the layers the rays see.

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace Zorbit {

class ShootLine;

struct ShootLineSettings {
    int RaycastLinesCount = 7;                     // at least 2
    glm::vec2 MinMaxDistance{4.0f, 14.0f};         // metres
    glm::vec2 MinMaxAngle{10.0f, 40.0f};           // degrees
    glm::vec2 MinMaxCooldown{0.08f, 0.35f};        // seconds
    std::vector<std::string> Layers{"Shootable"};  // layer names (GameLayers)

    // Sets the shoot line's designer fields; the layers must be named by then.
    void ApplyTo(ShootLine& line) const;
};

}  // namespace Zorbit
