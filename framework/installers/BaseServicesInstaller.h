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

#include <utility>

#include "engine/core/Component.h"
#include "engine/di/DiContainer.h"
#include "framework/core/InterfaceList.h"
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

    // Registers T as an eager single instance for its type and its declared interfaces
    // (InterfaceList.h), made from the constructor arguments `args` or from a factory.
    template <class T, class... Deps>
    static void BindService(Engine::DiContainer& container, Engine::WithArgs<Deps...> args) {
        BindWith<T>(container, args, DeclaredInterfaces<T>{});
    }
    template <class T>
    static void BindService(Engine::DiContainer& container,
                            Engine::DiContainer::Factory<T> factory) {
        BindFactory<T>(container, std::move(factory), DeclaredInterfaces<T>{});
    }

private:
    template <class T, class... Deps, class... Declared>
    static void BindWith(Engine::DiContainer& container, Engine::WithArgs<Deps...> args,
                         InterfaceList<Declared...>) {
        container.BindSingle<T, Declared...>(args);
    }
    template <class T, class... Declared>
    static void BindFactory(Engine::DiContainer& container, Engine::DiContainer::Factory<T> factory,
                            InterfaceList<Declared...>) {
        container.BindSingle<T, Declared...>(std::move(factory));
    }
};

}  // namespace DEZ
