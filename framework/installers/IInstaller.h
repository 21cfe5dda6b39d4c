#pragma once
// IInstaller: one registration step of the composition root. InstallBindings runs once, at
// scene start, before the container starts and before any service exists.

namespace Engine {
class DiContainer;
}

namespace DEZ {

class IInstaller {
public:
    virtual ~IInstaller() = default;
    virtual void InstallBindings(Engine::DiContainer& container) = 0;
};

}  // namespace DEZ
