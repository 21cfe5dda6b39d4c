#pragma once
// BuildShopRoom: the shop room of the main scene, inactive until the shop opens. Far from the
// tracks (the level is hidden while it shows):
//   "ShopRoom"         ShopRoom (sky colour, camera and light points)
//     "Floor"          a wide pale disc
//     "Turntable"      ShopRoomHeadContainerRotator, its base disc, rim and studs
//       "HeadContainer" ShopRoomHeadContainer and ShopRoomHeadShouter; the head stands here
//         "ShopVFX"    ShopVFX with the poof burst
//     "CameraPoint", "LightPoint"

namespace Engine {
class Scene;
}

namespace Zorbit {

class ShopRoom;

ShopRoom& BuildShopRoom(Engine::Scene& scene);

}  // namespace Zorbit
