/*
 * Switches a blocking volume on and off by activating or deactivating its whole object.
 */
#include "game/track/SandWallTrigger.h"

#include "engine/core/GameObject.h"

namespace Zorbit {

void SandWallTrigger::Show() {
    GetGameObject().SetActive(true);
}

void SandWallTrigger::Hide() {
    GetGameObject().SetActive(false);
}

}  // namespace Zorbit
