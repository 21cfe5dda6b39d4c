/*
 * Binds services by type, creates them on request and ends them in reverse order of creation.
 * Binding calls fill _entries, which maps a type to a single or a transient record; ResolveErased
 * follows an entry to Realize, whose factories may resolve further types through the same
 * container. Start closes binding, creates what is left and runs the Initialize hooks; DisposeAll
 * runs the Dispose hooks and releases the objects. Instantiate builds a tree in a scene and has
 * InjectGameObject call Construct on its injectable components.
 */
#include "engine/di/DiContainer.h"

#include <stdexcept>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/di/IInjectable.h"
#include "engine/di/TypeName.h"

namespace Engine {

namespace {

std::logic_error Error(const std::string& message) {
    return std::logic_error("DiContainer: " + message);
}

// Restores a counter when an Instantiate ends, also by an exception.
class DepthGuard {
public:
    DepthGuard(int& depth, std::unordered_set<int>& batch) : _depth(depth), _batch(batch) {
        ++_depth;
    }
    ~DepthGuard() {
        // Only the outermost guard clears the set: a nested Instantiate goes from depth 2 to 1 and
        // leaves the ids for the outer injection to check.
        if (--_depth == 0) _batch.clear();
    }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    int& _depth;
    std::unordered_set<int>& _batch;
};

}  // namespace

DiContainer::DiContainer() = default;

DiContainer::~DiContainer() {
    // An exception leaving a destructor would end the program, so the first failure is logged
    // here, whereas Dispose rethrows it.
    if (std::exception_ptr first = DisposeAll()) {
        try {
            std::rethrow_exception(first);
        } catch (const std::exception& e) {
            Log::Error(std::string("DiContainer: a Dispose hook threw while destroying: ") +
                       e.what());
        } catch (...) {
            Log::Error("DiContainer: a Dispose hook threw while destroying");
        }
    }
}

// --- binding ---

void DiContainer::ThrowIfCannotBind(const std::type_info& type) const {
    if (_phase == Phase::Binding) return;
    throw Error("cannot bind " + TypeName(type) +
                (IsDisposed() ? " after Dispose" : " after Start"));
}

void DiContainer::AddSingle(std::unique_ptr<Binding> binding, const std::vector<Key>& keys) {
    ThrowIfCannotBind(*binding->type);
    // Check every key first so that a failed binding leaves the container as it was.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        bool repeated = _entries.contains(*keys[i].type);
        // _entries does not hold this call's keys yet, so repeats inside the list need their own
        // search: for {A, B, A} the third key matches the first.
        for (std::size_t j = 0; j < i && !repeated; ++j) repeated = *keys[j].type == *keys[i].type;
        if (repeated) throw Error("duplicate binding for " + TypeName(*keys[i].type));
    }
    Binding* raw = binding.get();
    for (const Key& key : keys) _entries.emplace(*key.type, Entry{raw, key.upcast, nullptr});
    _bindings.push_back(std::move(binding));
    if (!raw->create) _created.push_back(raw);  // an instance exists from the moment it is bound
}

void DiContainer::AddTransient(std::unique_ptr<TransientBinding> binding) {
    ThrowIfCannotBind(*binding->type);
    if (_entries.contains(*binding->type)) {
        throw Error("duplicate binding for " + TypeName(*binding->type));
    }
    _entries.emplace(*binding->type, Entry{nullptr, nullptr, binding.get()});
    _transients.push_back(std::move(binding));
}

// --- resolving ---

DiContainer::RequestGuard::RequestGuard(DiContainer& container, const std::type_info& type,
                                        const void* identity)
    : _container(container) {
    auto& requests = _container._requests;
    // Compares identity, not type, so two components of one type may be open at once. If A needs B
    // and B needs A, the second request for A matches index 0 and reports A -> B -> A.
    for (std::size_t i = 0; i < requests.size(); ++i) {
        if (requests[i].identity != identity) continue;
        std::string cycle;
        for (std::size_t j = i; j < requests.size(); ++j)
            cycle += TypeName(*requests[j].type) + " -> ";
        throw Error("dependency cycle: " + cycle + TypeName(type));
    }
    requests.push_back({&type, identity});
}

void* DiContainer::ResolveErased(const std::type_info& type, bool required) {
    ThrowIfDisposed("resolve");
    auto it = _entries.find(type);
    if (it == _entries.end()) {
        // An optional request forgives only a missing binding; a transient one still throws below,
        // and so does a failing factory.
        if (!required) return nullptr;
        std::string message = "no binding for " + TypeName(type);
        if (!_requests.empty()) message += " (needed by " + TypeName(*_requests.back().type) + ")";
        throw Error(message);
    }
    const Entry& entry = it->second;
    if (entry.transient) {
        const std::string name = TypeName(type);
        throw Error(name + " is bound as transient; use Create<" + name + ">()");
    }
    return entry.upcast(Realize(*entry.single));
}

DiContainer::TransientBinding& DiContainer::FindTransient(const std::type_info& type) {
    ThrowIfDisposed("create");
    auto it = _entries.find(type);
    if (it == _entries.end()) {
        std::string message = "no transient binding for " + TypeName(type);
        if (!_requests.empty()) message += " (needed by " + TypeName(*_requests.back().type) + ")";
        throw Error(message);
    }
    if (!it->second.transient) {
        const std::string name = TypeName(type);
        throw Error(name + " is bound as a single instance; use Resolve<" + name + ">()");
    }
    return *it->second.transient;
}

void* DiContainer::Realize(Binding& binding) {
    // An empty create marks a binding whose object already exists, whether bound as an instance or
    // made earlier.
    if (!binding.create) return binding.object;
    RequestGuard guard(*this, *binding.type, &binding);
    binding.create(*this, binding);
    // Only now: a factory that threw may be retried, one that returned never runs again.
    binding.create = nullptr;
    // Appended after the factory returns, so whatever it resolved is already in the list. If A
    // resolves B, the order is B, A, and disposal reaches A while B has not been disposed yet.
    _created.push_back(&binding);
    return binding.object;
}

void DiContainer::ThrowIfDisposed(const char* what) const {
    if (IsDisposed()) throw Error(std::string("cannot ") + what + " after Dispose");
}

// --- lifetime ---

std::vector<const std::type_info*> DiContainer::SingleTypes() const {
    std::vector<const std::type_info*> types;
    types.reserve(_bindings.size());
    for (const auto& binding : _bindings) types.push_back(binding->type);
    return types;
}

void DiContainer::Start() {
    if (_phase != Phase::Binding) throw Error("Start called twice");
    _phase = Phase::Starting;
    // However Start ends, the container is started from then on, so that a failed start can
    // still be disposed (only a Dispose from inside Start is refused).
    struct Started {
        Phase& phase;
        ~Started() {
            if (phase == Phase::Starting) phase = Phase::Running;
        }
    } started{_phase};
    // Every single-bound object exists before the first Initialize runs. Creation follows bind
    // order except where a factory pulls a later binding forward; an exception ends Start and
    // skips the rest.
    for (std::size_t i = 0; i < _bindings.size(); ++i) Realize(*_bindings[i]);
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        Binding& binding = *_bindings[i];
        if (!binding.initializable || binding.initialized) continue;
        // Marked and recorded before the call, so a hook that throws still counts as initialized.
        // Hooks run in bind order, even where creation order differed.
        binding.initialized = true;
        _initialized.push_back(binding.type);
        binding.initializable->Initialize();
    }
}

void DiContainer::Dispose() {
    // Disposing from inside Start (an Initialize hook) would free the services under the hook
    // that is running and then be forgotten when Start finishes.
    if (_phase == Phase::Starting) throw Error("Dispose called while the container is starting");
    if (std::exception_ptr first = DisposeAll()) std::rethrow_exception(first);
}

std::exception_ptr DiContainer::DisposeAll() {
    if (IsDisposed()) return nullptr;
    // A container disposed while still in the binding phase skips the Dispose hooks but still
    // releases its objects.
    const bool started = _phase != Phase::Binding;
    _phase = Phase::Disposing;
    std::exception_ptr first;
    if (started) {
        for (auto it = _created.rbegin(); it != _created.rend(); ++it) {
            Binding& binding = **it;
            if (!binding.disposable) continue;
            try {
                binding.disposable->Dispose();
            } catch (const std::exception& e) {
                // Keeps the first exception and goes on: if the order is C, B, A and the hooks of
                // C and A throw, B still runs, both failures are logged and C's is returned.
                if (!first) first = std::current_exception();
                Log::Error("DiContainer: " + TypeName(*binding.type) +
                           "::Dispose threw: " + e.what());
            } catch (...) {
                if (!first) first = std::current_exception();
                Log::Error("DiContainer: " + TypeName(*binding.type) + "::Dispose threw");
            }
        }
    }
    _phase = Phase::Disposed;
    // Every owned object is in _created: instances from binding, factory ones once made.
    for (auto it = _created.rbegin(); it != _created.rend(); ++it) (*it)->owned.reset();
    // Owned objects are gone by now, in reverse creation order; clearing the bindings first would
    // free them without regard to what depends on what.
    _bindings.clear();
    _transients.clear();
    _entries.clear();
    _created.clear();
    return first;
}

// --- scene injection ---

void DiContainer::InjectGameObject(GameObject& root) {
    ThrowIfDisposed("inject");
    struct Target {
        IInjectable* injectable;
        AliveToken token;
    };
    // Targets are gathered before any Construct runs, because a Construct may add or destroy
    // components while the list is walked.
    std::vector<Target> targets;
    for (IInjectable* injectable : root.GetComponentsInChildren<IInjectable>(true)) {
        auto& component = dynamic_cast<Component&>(*injectable);
        // Ids are recorded only inside an Instantiate; a direct call outside one runs Construct
        // again each time. When a build function instantiates a child through the container, the
        // child is injected first and the outer pass then skips it.
        if (_instantiateDepth > 0 && !_injectedThisBatch.insert(component.GetInstanceID()).second) {
            continue;  // already injected by a nested Instantiate of this batch
        }
        targets.push_back({injectable, component.GetAliveToken()});
    }
    for (const Target& target : targets) {
        if (!target.token) continue;  // destroyed by an earlier Construct
        // Opening a request here names the component in "needed by" messages; typeid on the
        // dereferenced pointer gives its concrete type.
        RequestGuard guard(*this, typeid(*target.injectable), target.injectable);
        target.injectable->Construct(*this);
    }
}

void DiContainer::InjectScene(Scene& scene) {
    for (GameObject* root : scene.GetRootGameObjects()) InjectGameObject(*root);
}

GameObject& DiContainer::InstantiateWith(const Template& source, Transform* parent,
                                         const std::function<GameObject&(Scene&)>& build) {
    ThrowIfDisposed(("instantiate " + source.GetName()).c_str());
    // A parent decides the scene even when _scene differs; _scene serves only calls without a
    // parent.
    Scene* scene = parent ? &parent->GetGameObject().GetScene() : _scene;
    if (!scene) {
        throw Error("Instantiate(" + source.GetName() +
                    "): no scene; call SetScene or pass a parent");
    }
    DepthGuard depth(_instantiateDepth, _injectedThisBatch);
    return build(*scene);
}

GameObject& DiContainer::Instantiate(const Template& source, Transform* parent) {
    // The explicit return type keeps the reference; a deduced one would be GameObject by value.
    return InstantiateWith(source, parent, [&](Scene& scene) -> GameObject& {
        return scene.Instantiate(source, parent,
                                 [this](GameObject& root) { InjectGameObject(root); });
    });
}

GameObject& DiContainer::Instantiate(const Template& source, const glm::vec3& position,
                                     const glm::quat& rotation, Transform* parent) {
    return InstantiateWith(source, parent, [&](Scene& scene) -> GameObject& {
        return scene.Instantiate(source, position, rotation, parent,
                                 [this](GameObject& root) { InjectGameObject(root); });
    });
}

// --- errors ---

void DiContainer::ThrowNullInstance(const std::type_info& type) {
    // This helper and the two below always throw the std::logic_error that Error builds, so
    // control never returns to the caller.
    throw Error("BindInstance<" + TypeName(type) + "> was given null");
}

void DiContainer::ThrowEmptyFactory(const std::type_info& type) {
    throw Error("the factory bound for " + TypeName(type) + " is empty");
}

void DiContainer::ThrowNullFactoryResult(const std::type_info& type) {
    throw Error("the factory for " + TypeName(type) + " returned null");
}

}  // namespace Engine
