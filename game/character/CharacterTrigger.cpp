#include "game/character/CharacterTrigger.h"

namespace Zorbit {

void CharacterTrigger::OnTriggerEnter(Engine::Collider& other) {
    // Short-circuit: the first kind that takes the contact ends the search.
    (void)(_gate.IsCollided(other) || _coin.IsCollided(other) || _headTrigger.IsCollided(other) ||
           _sandWall.IsCollided(other));
}

}  // namespace Zorbit
