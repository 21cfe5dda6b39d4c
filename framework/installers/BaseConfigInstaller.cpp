/*
 * Hands the queued assets to the container in the order they were added, and reports misuse under
 * the installer's run-time type name.
 */
#include "framework/installers/BaseConfigInstaller.h"

namespace DEZ {

void BaseConfigInstaller::InstallBindings(Engine::DiContainer& container) {
    if (_installed) ThrowMisuse("InstallBindings called twice");
    // Set before the loop, so a Bind that throws cannot be retried with assets already moved out.
    _installed = true;
    for (auto& scriptable : _scriptables) scriptable->Bind(container);
    _scriptables.clear();
}

void BaseConfigInstaller::ThrowMisuse(const std::string& what) const {
    throw std::logic_error(Engine::TypeName(typeid(*this)) + ": " + what);
}

}  // namespace DEZ
