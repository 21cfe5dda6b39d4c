/*
 * Fixes the registration order of a scene installer: component fields first, then plain services,
 * into one container.
 */
#include "framework/installers/BaseServicesInstaller.h"

namespace DEZ {

void BaseServicesInstaller::InstallBindings(Engine::DiContainer& container) {
    SceneComponentList components(*this, container);
    DeclareSceneComponents(components);
    InstallServices(container);
}

}  // namespace DEZ
