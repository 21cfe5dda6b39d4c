/*
 * Lets either the game's own flag or the remote switch prevent failing.
 */
#include "game/character/CharacterImmortalityService.h"

#include "game/storage/DVRWrapper.h"

namespace Zorbit {

bool CharacterImmortalityService::IsImmortal() const {
    return _isGameImmortal || !_dvr.Fails();
}

}  // namespace Zorbit
