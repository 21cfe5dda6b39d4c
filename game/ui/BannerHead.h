#pragma once
// BannerHead: what a head banner needs of the head it floats over, handed over by the head when
// it shows a banner (the head builds it from itself; nothing here holds on to the head).
//
// - transform: followed every frame; a banner stops moving once that object is gone.
// - isFighter: the head's fighter flag (an enemy on an arena); picks the health bar's colour.
// - healthRatio: the health bar's fill, 0..1. Each value sets the fill; a reactive ratio hands
//   its current value at once, so the bar starts right. Only the fight banner reads it; the
//   default stream never emits.

#include "engine/rx/Observable.h"

namespace Engine {
class Transform;
}

namespace Zorbit {

struct BannerHead {
    Engine::Transform* transform = nullptr;
    bool isFighter = false;
    Engine::Observable<float> healthRatio;
};

}  // namespace Zorbit
