#include "framework/installers/BaseServicesInstaller.h"

#include <stdexcept>

#include "engine/di/TypeName.h"

namespace DEZ {

void SceneComponentList::ThrowEmptyField(const std::type_info& type) const {
    throw std::logic_error(Engine::TypeName(typeid(_installer)) + ": the scene field of type " +
                           Engine::TypeName(type) + " is empty");
}

void BaseServicesInstaller::InstallBindings(Engine::DiContainer& container) {
    SceneComponentList components(*this, container);
    DeclareSceneComponents(components);
    InstallServices(container);
}

}  // namespace DEZ
