// Placeholder bodies of the advert flask until its look and liquid are built.

#include "game/track/AdHeadFlask.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Zorbit {

Engine::Transform& AdHeadFlask::HeadPoint() const {
    return GetTransform();
}

Engine::Observable<WaterShootable::ShootData> AdHeadFlask::Shooted() const {
    if (WaterShootable* shootable = GetGameObject().GetComponentInChildren<WaterShootable>(true)) {
        return shootable->Shooted();
    }
    return Engine::Observable<WaterShootable::ShootData>();
}

void AdHeadFlask::SetFill(float, float) {}

void AdHeadFlask::Hide() {
    GetGameObject().SetActive(false);
}

}  // namespace Zorbit
