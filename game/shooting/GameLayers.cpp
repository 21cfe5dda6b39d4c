/*
 * Registers the display names of the two layer numbers declared in the header with the engine.
 */
#include "game/shooting/GameLayers.h"

#include "engine/physics/LayerMask.h"

namespace Zorbit::GameLayers {

void NameLayers() {
    Engine::LayerMask::SetName(Default, "Default");
    Engine::LayerMask::SetName(Shootable, ShootableName);
}

}  // namespace Zorbit::GameLayers
