#pragma once
// SceneComponentList: the scene-component fields of a services installer, declared in one
// place, in declaration order: `components.Add(&MainInstaller::_gameStorage)`.
//
// Contract:
// - Each field is a non-owning T* set with the scene. Add registers the object it points to as
//   the single instance of T, of T's declared interfaces (InterfaceList.h) and of any extra
//   interfaces named in the call: `components.Add<IInputSource>(&MyInstaller::_pointer)`.
//   Registration happens at once, so declaration order is registration order.
// - Only fields declared by the concrete installer class itself take part; a field inherited
//   from a base installer is skipped, even when named through the derived class
//   (ConcreteClass.h).
// - An empty field is a set-up error: std::logic_error naming the installer and the type.
//   A type registered twice is reported by the container.

#include <type_traits>
#include <typeinfo>

#include "engine/di/DiContainer.h"
#include "framework/core/ConcreteClass.h"
#include "framework/core/InterfaceList.h"

namespace DEZ {

class BaseServicesInstaller;

class SceneComponentList {
public:
    SceneComponentList(const SceneComponentList&) = delete;
    SceneComponentList& operator=(const SceneComponentList&) = delete;

    template <class... ExtraInterfaces, class Installer, class T>
    SceneComponentList& Add(T* Installer::*field) {
        static_assert(std::is_base_of_v<BaseServicesInstaller, Installer>,
                      "scene-component fields belong to a services installer");
        if (Installer* installer = AsConcreteClass<Installer>(_installer)) {
            T* component = installer->*field;
            if (!component) ThrowEmptyField(typeid(T));
            Bind<T, ExtraInterfaces...>(*component, DeclaredInterfaces<T>{});
        }
        return *this;
    }

private:
    friend class BaseServicesInstaller;
    SceneComponentList(BaseServicesInstaller& installer, Engine::DiContainer& container)
        : _installer(installer), _container(container) {}

    template <class T, class... ExtraInterfaces, class... Declared>
    void Bind(T& component, InterfaceList<Declared...>) {
        _container.BindInstance<T, Declared..., ExtraInterfaces...>(component);
    }

    [[noreturn]] void ThrowEmptyField(const std::type_info& type) const;

    BaseServicesInstaller& _installer;
    Engine::DiContainer& _container;
};

}  // namespace DEZ
