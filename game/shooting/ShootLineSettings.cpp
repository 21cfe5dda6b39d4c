/*
 * Copies the designer values onto the shoot line and folds the layer names into one bit mask.
 */
#include "game/shooting/ShootLineSettings.h"

#include "engine/physics/LayerMask.h"
#include "game/shooting/ShootLine.h"

namespace Zorbit {

void ShootLineSettings::ApplyTo(ShootLine& line) const {
    line._raycastLinesCount = RaycastLinesCount;
    line._minMaxDistance = MinMaxDistance;
    line._minMaxAngle = MinMaxAngle;
    line._minMaxCooldown = MinMaxCooldown;
    std::uint32_t mask = 0;
    for (const std::string& name : Layers) {
        const int layer = Engine::LayerMask::NameToLayer(name);
        // Skips negative indices, which cannot be shifted by; layers 3 and 5 give 8 | 32 = 40.
        if (layer >= 0) mask |= 1u << layer;
    }
    line._layerMask = mask;
}

}  // namespace Zorbit
