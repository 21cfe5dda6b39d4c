#pragma once
// ShootLine: the fan of rays ahead of the runner's gun that finds what the water jet reaches.
//
// A first version: the fan, its targets and its strength factors arrive with the shooting.
// Until then the line casts no rays and hits nothing, so MinHitDistance() is always the largest
// float. EnableShooting sets Shooting(), which is false at creation.

#include "engine/core/Component.h"
#include "engine/rx/ReactiveProperty.h"

namespace Engine {
class Transform;
}

namespace Zorbit {

class ShootLine : public Engine::Component {
public:
    // Set with the scene: the origin of every ray; its rotation is the centre of the fan.
    Engine::Transform* _startPoint = nullptr;

    // The smallest distance from the start point to a target the rays hit now; the largest
    // float while nothing is hit.
    float MinHitDistance() const;

    void EnableShooting(bool isEnable) { _shooting.SetValue(isEnable); }
    const Engine::ReactiveProperty<bool>& Shooting() const { return _shooting; }

private:
    Engine::ReactiveProperty<bool> _shooting{false};
};

}  // namespace Zorbit
