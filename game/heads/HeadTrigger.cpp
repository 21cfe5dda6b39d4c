/*
 * Looks up the owning head afresh on each call and switches the whole trigger object, so no state
 * is kept here.
 */
#include "game/heads/HeadTrigger.h"

#include "engine/core/GameObject.h"
#include "game/heads/Head.h"

namespace Zorbit {

Head* HeadTrigger::Head() const {
    return GetGameObject().GetComponentInParent<Zorbit::Head>(true);
}

void HeadTrigger::Show() {
    GetGameObject().SetActive(true);
}

void HeadTrigger::Hide() {
    GetGameObject().SetActive(false);
}

}  // namespace Zorbit
