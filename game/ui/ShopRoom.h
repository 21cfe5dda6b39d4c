#pragma once
// ShopRoom: the room the shop shows its heads in. Show activates it and Hide deactivates it;
// the turntable, the shouting head and the room's own light and sky arrive with the shop.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Zorbit {

class ShopRoom : public Engine::Component {
public:
    void Show() { GetGameObject().SetActive(true); }
    void Hide() { GetGameObject().SetActive(false); }
};

}  // namespace Zorbit
