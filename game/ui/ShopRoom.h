#pragma once
// ShopRoom: the room in the 3D scene where the shop's selected head stands on its turntable,
// with its own camera place, light and sky.
//
// Contract:
// - Setup(selected): the head container follows the selection. SetupRotation(delta): the
//   turntable turns with the drag deltas.
// - Show(): activates the room, hides the level, lets the camera follow nothing and puts it at
//   the camera point, gives it the room's sky colour and turns the light to the light point's
//   rotation. Hide(): gives the light its default rotation back, shows the level again and
//   deactivates the room. Without Construct (no camera, no level service) only the room's own
//   activation changes.

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/di/IInjectable.h"
#include "engine/rx/Observable.h"
#include "game/meta/ShopService.h"

namespace Engine {
class Transform;
}

namespace Zorbit {

class LevelService;
class MainCamera;
class ShopRoomHeadContainer;
class ShopRoomHeadContainerRotator;

class ShopRoom : public Engine::Component, public Engine::IInjectable {
public:
    struct Parts {
        Engine::Transform* cameraPoint = nullptr;
        Engine::Transform* lightPoint = nullptr;
        ShopRoomHeadContainer* headContainer = nullptr;
        ShopRoomHeadContainerRotator* rotator = nullptr;
    };

    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }
    void SetSkyColor(const glm::vec4& color) { _skyColor = color; }
    const glm::vec4& SkyColor() const { return _skyColor; }

    void Construct(Engine::DiContainer& container) override;
    void Setup(const Engine::Observable<ShopService::ItemPtr>& selected);
    void SetupRotation(const Engine::Observable<glm::vec2>& rotationDelta);
    void Show();
    void Hide();

private:
    Parts _parts;
    glm::vec4 _skyColor{0.45f, 0.75f, 1.0f, 1.0f};
    MainCamera* _camera = nullptr;
    LevelService* _levelService = nullptr;
};

}  // namespace Zorbit
