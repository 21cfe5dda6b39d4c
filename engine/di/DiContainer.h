#pragma once
// DiContainer: the composition root's registry of services, configuration assets and scene
// components, and the injector of components that implement IInjectable.
//
// Bindings (all before Start; binding later throws std::logic_error):
// - BindInstance: an existing object is the single instance of T and of each of Interfaces.
//   A reference is not owned; a unique_ptr is. The object counts as created when it is bound.
// - BindSingle: a factory (or WithArgs<Deps...>, i.e. T(Resolve<Deps>()...)) makes the single
//   instance. Start makes every one of them, in registration order; a factory that resolves a
//   binding not made yet makes it right then, so constructors run in an order that satisfies
//   their dependencies. Each factory runs at most once.
// - BindTransient<I>: each Create<I>() runs the factory again and hands the new object to the
//   caller, who owns it; the container keeps no reference and calls no lifetime hook on it.
// Each type or interface may be bound once; a second binding of it throws. Interfaces must be
// bases of T.
//
// Resolving: Resolve<T>() returns the single instance bound for T (its concrete type or any of
// its interfaces), making it on demand. Errors throw std::logic_error with demangled names:
//   "DiContainer: no binding for Zorbit::Wallet (needed by Zorbit::ShopService)"
//   "DiContainer: dependency cycle: Zorbit::A -> Zorbit::B -> Zorbit::A"
// TryResolve<T>() returns nullptr only when T is not bound at all. Resolving a transient type
// with Resolve, or a single one with Create, throws.
//
// Lifetime:
// - Start(): makes every single instance (see above), then calls IInitializable::Initialize on
//   each bound object that implements it, in registration order (instances included). Once.
// - Dispose(): calls IDisposableService::Dispose on each bound object that implements it, in
//   reverse creation order (so a service is disposed before anything it was built from), while
//   every object is still alive; then destroys the owned objects, also in reverse creation
//   order. Runs once; further calls do nothing. Hooks run only if Start was called. If a hook
//   throws, the others still run and Dispose rethrows the first exception at the end. The
//   destructor disposes if Dispose was not called (logging instead of throwing).
// From Dispose on (its hooks included), resolving, creating and injecting throw.
//
// Injection: InjectGameObject calls Construct on every IInjectable component of the tree,
// parents before children, components in their order, inactive objects included. Instantiate
// builds a template and injects its whole tree before any Awake; a nested container
// Instantiate inside a template's build is injected once, not again by the outer one.
// Single-threaded, like the rest of the engine.

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/di/ILifetime.h"
#include "engine/di/WithArgs.h"
#include "engine/math/Quaternion.h"

namespace Engine {

class GameObject;
class Scene;
class Template;
class Transform;

class DiContainer {
public:
    template <class T>
    using Factory = std::function<std::unique_ptr<T>(DiContainer&)>;

    DiContainer();
    ~DiContainer();
    DiContainer(const DiContainer&) = delete;
    DiContainer& operator=(const DiContainer&) = delete;

    // --- binding ---

    template <class T, class... Interfaces>
    void BindInstance(T& instance) {
        auto binding = NewBinding<T>();
        Adopt(*binding, &instance, false);
        AddSingle(std::move(binding), Keys<T, Interfaces...>());
    }

    template <class T, class... Interfaces>
    void BindInstance(std::unique_ptr<T> instance) {
        if (!instance) ThrowNullInstance(typeid(T));
        auto binding = NewBinding<T>();
        Adopt(*binding, instance.get(), true);
        instance.release();  // owned by the binding from here on
        AddSingle(std::move(binding), Keys<T, Interfaces...>());
    }

    template <class T, class... Interfaces>
    void BindSingle(Factory<T> factory) {
        if (!factory) ThrowEmptyFactory(typeid(T));
        auto binding = NewBinding<T>();
        binding->create = [factory = std::move(factory)](DiContainer& c, Binding& b) {
            std::unique_ptr<T> made = factory(c);
            if (!made) ThrowNullFactoryResult(typeid(T));
            Adopt(b, made.get(), true);
            made.release();
        };
        AddSingle(std::move(binding), Keys<T, Interfaces...>());
    }

    // T's constructor takes references to Deps..., in this order.
    template <class T, class... Interfaces, class... Deps>
    void BindSingle(WithArgs<Deps...>) {
        static_assert(std::is_constructible_v<T, Deps&...>,
                      "WithArgs must list T's constructor parameters in order");
        BindSingle<T, Interfaces...>(Factory<T>([](DiContainer& c) {
            // Braced initialisation resolves left to right; a call's arguments would not.
            std::tuple<Deps&...> deps{c.Resolve<Deps>()...};
            return std::apply([](Deps&... d) { return std::make_unique<T>(d...); }, deps);
        }));
    }

    template <class I>
    void BindTransient(Factory<I> factory) {
        if (!factory) ThrowEmptyFactory(typeid(I));
        auto binding = std::make_unique<TypedTransient<I>>();
        binding->type = &typeid(I);
        binding->factory = std::move(factory);
        AddTransient(std::move(binding));
    }

    // --- resolving ---

    template <class T>
    T& Resolve() {
        return *static_cast<T*>(ResolveErased(typeid(T), true));
    }

    template <class T>
    T* TryResolve() {
        return static_cast<T*>(ResolveErased(typeid(T), false));
    }

    template <class I>
    std::unique_ptr<I> Create() {
        auto& binding = static_cast<TypedTransient<I>&>(FindTransient(typeid(I)));
        RequestGuard guard(*this, typeid(I), &binding);
        std::unique_ptr<I> made = binding.factory(*this);
        if (!made) ThrowNullFactoryResult(typeid(I));
        return made;
    }

    // --- lifetime ---

    void Start();
    void Dispose();
    bool IsStarted() const { return _phase != Phase::Binding; }

    // --- introspection (composition checks and the debug console) ---

    // The concrete types of the single bindings, in registration order.
    std::vector<const std::type_info*> SingleTypes() const;
    // The concrete types whose Initialize ran, in the order it ran.
    const std::vector<const std::type_info*>& InitializedTypes() const { return _initialized; }
    bool IsDisposed() const { return _phase == Phase::Disposing || _phase == Phase::Disposed; }

    // --- scene injection ---

    // The scene Instantiate uses when no parent is given (with a parent, the parent's scene).
    void SetScene(Scene* scene) { _scene = scene; }
    Scene* GetScene() const { return _scene; }

    void InjectGameObject(GameObject& root);
    // Injects every root of the scene, in order.
    void InjectScene(Scene& scene);
    GameObject& Instantiate(const Template& source, Transform* parent = nullptr);
    GameObject& Instantiate(const Template& source, const glm::vec3& position,
                            const glm::quat& rotation, Transform* parent = nullptr);

private:
    enum class Phase { Binding, Starting, Running, Disposing, Disposed };

    struct Deleter {
        void (*destroy)(void*);  // value-initialised to null by an empty unique_ptr
        void operator()(void* object) const { destroy(object); }
    };

    struct Binding {
        const std::type_info* type = nullptr;                // the concrete type, for messages
        std::function<void(DiContainer&, Binding&)> create;  // empty once made or for instances
        void* object = nullptr;                              // a T*, set once made
        std::unique_ptr<void, Deleter> owned;
        IInitializable* initializable = nullptr;
        IDisposableService* disposable = nullptr;
        bool initialized = false;
    };

    struct TransientBinding {
        virtual ~TransientBinding() = default;
        const std::type_info* type = nullptr;
    };
    template <class I>
    struct TypedTransient : TransientBinding {
        Factory<I> factory;
    };

    // What a key resolves to: a single binding seen through one of its types, or a transient.
    struct Entry {
        Binding* single = nullptr;
        void* (*upcast)(void*) = nullptr;  // from the concrete T* to the key's type
        TransientBinding* transient = nullptr;
    };
    struct Key {
        const std::type_info* type;
        void* (*upcast)(void*);
    };
    // One resolution or injection in progress, outermost first.
    struct Request {
        const std::type_info* type;
        const void* identity;
    };

    class RequestGuard {
    public:
        RequestGuard(DiContainer& container, const std::type_info& type, const void* identity);
        ~RequestGuard() { _container._requests.pop_back(); }
        RequestGuard(const RequestGuard&) = delete;
        RequestGuard& operator=(const RequestGuard&) = delete;

    private:
        DiContainer& _container;
    };

    template <class T, class I>
    static void* Upcast(void* object) {
        return static_cast<I*>(static_cast<T*>(object));
    }

    template <class T, class... Interfaces>
    static std::vector<Key> Keys() {
        static_assert((std::is_base_of_v<Interfaces, T> && ...),
                      "every interface must be a base of the bound type");
        return {Key{&typeid(T), &Upcast<T, T>},
                Key{&typeid(Interfaces), &Upcast<T, Interfaces>}...};
    }

    template <class T>
    static std::unique_ptr<Binding> NewBinding() {
        auto binding = std::make_unique<Binding>();
        binding->type = &typeid(T);
        return binding;
    }

    template <class T>
    static void Adopt(Binding& binding, T* object, bool owns) {
        binding.object = object;
        if (owns) {
            binding.owned = std::unique_ptr<void, Deleter>(
                object, Deleter{[](void* p) { delete static_cast<T*>(p); }});
        }
        if constexpr (std::is_polymorphic_v<T>) {
            binding.initializable = dynamic_cast<IInitializable*>(object);
            binding.disposable = dynamic_cast<IDisposableService*>(object);
        }
    }

    void AddSingle(std::unique_ptr<Binding> binding, const std::vector<Key>& keys);
    void AddTransient(std::unique_ptr<TransientBinding> binding);
    void ThrowIfCannotBind(const std::type_info& type) const;
    void* ResolveErased(const std::type_info& type, bool required);
    TransientBinding& FindTransient(const std::type_info& type);
    // Makes the binding's object if it is not made yet; returns it as the concrete T*.
    void* Realize(Binding& binding);
    void ThrowIfDisposed(const char* what) const;
    // Runs the hooks and frees the owned objects; returns the first exception a hook threw.
    std::exception_ptr DisposeAll();
    GameObject& InstantiateWith(const Template& source, Transform* parent,
                                const std::function<GameObject&(Scene&)>& build);

    [[noreturn]] static void ThrowNullInstance(const std::type_info& type);
    [[noreturn]] static void ThrowEmptyFactory(const std::type_info& type);
    [[noreturn]] static void ThrowNullFactoryResult(const std::type_info& type);

    std::vector<std::unique_ptr<Binding>> _bindings;  // registration order
    std::vector<std::unique_ptr<TransientBinding>> _transients;
    std::unordered_map<std::type_index, Entry> _entries;
    std::vector<Binding*> _created;  // creation order
    std::vector<const std::type_info*> _initialized;
    std::vector<Request> _requests;
    Phase _phase = Phase::Binding;
    Scene* _scene = nullptr;
    int _instantiateDepth = 0;
    std::unordered_set<int> _injectedThisBatch;  // component ids, while an Instantiate runs
};

}  // namespace Engine
