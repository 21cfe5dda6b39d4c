/*
 * Hands the view over between the level and the shop room. Show switches the room on, hides the
 * level and then takes the main camera for itself; Hide gives back the light and the level before
 * switching the room off. The head and turntable streams are only passed on to the parts that use
 * them, and each part may be absent.
 */
#include "game/ui/ShopRoom.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "game/level/LevelService.h"
#include "game/presentation/MainCamera.h"
#include "game/ui/ShopRoomHeadContainer.h"
#include "game/ui/ShopRoomHeadContainerRotator.h"

namespace Zorbit {

void ShopRoom::Construct(Engine::DiContainer& container) {
    _camera = &container.Resolve<MainCamera>();
    _levelService = &container.Resolve<LevelService>();
}

void ShopRoom::Setup(const Engine::Observable<ShopService::ItemPtr>& selected) {
    if (_parts.headContainer) _parts.headContainer->Setup(selected);
}

void ShopRoom::SetupRotation(const Engine::Observable<glm::vec2>& rotationDelta) {
    if (_parts.rotator) _parts.rotator->Setup(rotationDelta);
}

void ShopRoom::Show() {
    GetGameObject().SetActive(true);
    if (_levelService) _levelService->Hide();
    if (!_camera) return;
    _camera->SetTarget(nullptr);
    _camera->SetTargetTransform(nullptr);
    if (_parts.cameraPoint) {
        Engine::Transform& rig = _camera->GetTransform();
        // World values, as the rig is not a child of the room: with the room at x = 400 and the
        // point at a local (0, 1.2, 8), the rig goes to (400, 1.2, 8).
        rig.SetPosition(_parts.cameraPoint->Position());
        rig.SetRotation(_parts.cameraPoint->Rotation());
    }
    _camera->SetBackgroundData({_skyColor});
    if (_parts.lightPoint) _camera->SetLightRotation(_parts.lightPoint->Rotation());
}

void ShopRoom::Hide() {
    if (_camera) _camera->SetDefaultLightRotation();
    if (_levelService) _levelService->Show();
    GetGameObject().SetActive(false);
}

}  // namespace Zorbit
