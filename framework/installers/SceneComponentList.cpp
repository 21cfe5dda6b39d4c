/*
 * Reports a null scene field; typeid on the installer reference yields the concrete class's name,
 * which needs the full installer type included here.
 */
#include "framework/installers/SceneComponentList.h"

#include <stdexcept>

#include "engine/di/TypeName.h"
#include "framework/installers/BaseServicesInstaller.h"

namespace DEZ {

void SceneComponentList::ThrowEmptyField(const std::type_info& type) const {
    throw std::logic_error(Engine::TypeName(typeid(_installer)) + ": the scene field of type " +
                           Engine::TypeName(type) + " is empty");
}

}  // namespace DEZ
