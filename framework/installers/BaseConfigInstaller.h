#pragma once
// BaseConfigInstaller: the framework base of configuration installers. The scene fills its
// ordered list of configuration assets (`_scriptables`) with AddScriptable; InstallBindings then
// registers each, in that order, as the single instance of its run-time type, of that type's
// declared interfaces (InterfaceList.h) and of any extra interfaces named when it was added:
//
//   installer.AddScriptable(std::make_unique<PursueServiceConfig>(...));
//   installer.AddScriptable<IArenaBorder>(std::make_unique<CircleArenaConfig>(...));
//
// Contract:
// - The container owns the assets from InstallBindings on, for its whole life.
// - A null asset, an asset whose run-time type is not the type it is added as (it would be
//   registered under the wrong type), adding after InstallBindings and installing twice are
//   programming errors: std::logic_error. A type registered twice is reported by the container.

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/di/DiContainer.h"
#include "engine/di/TypeName.h"
#include "framework/core/InterfaceList.h"
#include "framework/installers/IInstaller.h"

namespace DEZ {

class BaseConfigInstaller : public IInstaller {
public:
    BaseConfigInstaller() = default;
    BaseConfigInstaller(const BaseConfigInstaller&) = delete;
    BaseConfigInstaller& operator=(const BaseConfigInstaller&) = delete;

    template <class T, class... ExtraInterfaces>
    void AddScriptable(std::unique_ptr<T> asset) {
        if (_installed) ThrowMisuse("an asset added after InstallBindings");
        if (!asset) ThrowMisuse("a null " + Engine::TypeName<T>() + " asset");
        if constexpr (std::is_polymorphic_v<T>) {
            if (typeid(*asset) != typeid(T)) {
                ThrowMisuse("a " + Engine::TypeName(typeid(*asset)) + " asset added as " +
                            Engine::TypeName<T>() + "; add it as its own type");
            }
        }
        _scriptables.push_back(
            std::make_unique<Scriptable<T, DeclaredInterfaces<T>, ExtraInterfaces...>>(
                std::move(asset)));
    }

    void InstallBindings(Engine::DiContainer& container) override;

private:
    struct IScriptable {
        virtual ~IScriptable() = default;
        virtual void Bind(Engine::DiContainer& container) = 0;
    };

    template <class T, class Declared, class... ExtraInterfaces>
    struct Scriptable;

    template <class T, class... Declared, class... ExtraInterfaces>
    struct Scriptable<T, InterfaceList<Declared...>, ExtraInterfaces...> final : IScriptable {
        explicit Scriptable(std::unique_ptr<T> made) : asset(std::move(made)) {}
        void Bind(Engine::DiContainer& container) override {
            container.BindInstance<T, Declared..., ExtraInterfaces...>(std::move(asset));
        }
        std::unique_ptr<T> asset;
    };

    [[noreturn]] void ThrowMisuse(const std::string& what) const;

    std::vector<std::unique_ptr<IScriptable>> _scriptables;
    bool _installed = false;
};

}  // namespace DEZ
