/*
 * Publishes a shot to subscribers, stamped with this target's own type.
 */
#include "game/shooting/WaterShootable.h"

namespace Zorbit {

void WaterShootable::Shoot(float duration, int damage, bool isPoop) {
    _shooted.OnNext(ShootData{isPoop, damage, duration, _type});
}

}  // namespace Zorbit
