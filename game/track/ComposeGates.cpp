/*
 * Pairs two gates by handing each the other through Gate::SetLinked.
 */
#include "game/track/ComposeGates.h"

#include "game/track/Gate.h"

namespace Zorbit {

void ComposeGates::Awake() {
    if (!_right || !_left) return;
    _right->SetLinked(_left);
    _left->SetLinked(_right);
}

}  // namespace Zorbit
