#pragma once
// AdHeadFlask: the jar a reward head stands on. The runner's water fills it (its Shooted stream)
// while the head's thirst empties; it blocks the runner like a sand wall while it stands.

#include "engine/core/Component.h"
#include "engine/rx/Observable.h"
#include "game/shooting/WaterShootable.h"

namespace Engine {
class Transform;
}

namespace Zorbit {

class AdHeadFlask : public Engine::Component {
public:
    // Where the head sits.
    Engine::Transform& HeadPoint() const;
    Engine::Observable<WaterShootable::ShootData> Shooted() const;
    // Fills the liquid to `factor` (0 empty .. 1 full) over `fillDuration` seconds.
    void SetFill(float factor, float fillDuration);
    void Hide();
};

}  // namespace Zorbit
