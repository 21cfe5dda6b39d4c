#pragma once
// WaterShootable: marks an object the water jet can spray (a head, a flask, a sand wall) and
// tells it of every shot through Shooted(). What the water does is the target's own business.
//
// Contract:
// - Shoot(duration, damage, isPoop) emits one ShootData on Shooted() with those values and the
//   component's TriggerType(), synchronously, to the subscribers in subscription order.
// - Shoot is virtual so a target may react before (or instead of) the event.
// - The shoot line finds a shootable on the object of the collider its ray hit, so the
//   component sits next to that collider.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"

namespace Zorbit {

class WaterShootable : public Engine::Component {
public:
    enum class Type : std::int32_t {
        Head = 0,
        Flask = 1,
        SandWall = 2,
    };

    // One shot on one target.
    struct ShootData {
        // The jet carries dirty water.
        bool IsPoop = false;
        // Amount of water; the runner's shooter always gives 1.
        std::int32_t Damage = 0;
        // Seconds: the cooldown current at the shot, over which the target animates its effect.
        float Duration = 0.0f;
        WaterShootable::Type Type = WaterShootable::Type::Head;

        bool operator==(const ShootData&) const = default;
    };

    // Set with the scene (or by the template that builds the target).
    Type _type = Type::Head;

    Type TriggerType() const { return _type; }
    Engine::Observable<ShootData> Shooted() const { return _shooted.AsObservable(); }

    virtual void Shoot(float duration, int damage, bool isPoop);

private:
    Engine::Subject<ShootData> _shooted;
};

}  // namespace Zorbit
