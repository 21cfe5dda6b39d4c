#pragma once
// BaseServicesInstaller: the framework base of scene installers. A concrete installer holds one
// field per long-lived scene component (set with the scene), declares them once, and binds its
// plain services:
//
//   class MainInstaller final : public DEZ::BaseServicesInstaller {
//   public:
//       GameStorage* _gameStorage = nullptr;
//       LevelService* _levelService = nullptr;
//   protected:
//       void DeclareSceneComponents(DEZ::SceneComponentList& components) override {
//           components.Add(&MainInstaller::_gameStorage).Add(&MainInstaller::_levelService);
//       }
//       void InstallServices(Engine::DiContainer& container) override { ... }
//   };
//
// InstallBindings registers the declared scene components, in declaration order, for their
// types and interfaces (SceneComponentList.h), then calls InstallServices. Run it once.

#include "engine/core/Component.h"
#include "framework/installers/IInstaller.h"
#include "framework/installers/SceneComponentList.h"

namespace DEZ {

class BaseServicesInstaller : public Engine::Component, public IInstaller {
public:
    void InstallBindings(Engine::DiContainer& container) final;

protected:
    // Declares the installer's own scene-component fields, in order. None by default.
    virtual void DeclareSceneComponents(SceneComponentList& components) { (void)components; }
    // Binds the plain services, after the scene components.
    virtual void InstallServices(Engine::DiContainer& container) { (void)container; }
};

}  // namespace DEZ
