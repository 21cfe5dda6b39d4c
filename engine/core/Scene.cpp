#include "engine/core/Scene.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/core/Destroy.h"
#include "engine/core/FrameEvents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"

namespace Engine {

namespace {

// Callbacks that keep creating or destroying things forever would otherwise hang the frame.
constexpr int kMaxDestroyRounds = 100;

struct Visit {
    GameObject* object;
    AliveToken token;
};

class FlagGuard {
public:
    explicit FlagGuard(bool& flag) : _flag(flag) { _flag = true; }
    ~FlagGuard() { _flag = false; }
    FlagGuard(const FlagGuard&) = delete;
    FlagGuard& operator=(const FlagGuard&) = delete;

private:
    bool& _flag;
};

void CollectPostOrder(GameObject& go, std::vector<Visit>& out) {
    Transform& t = go.GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) CollectPostOrder(t.GetChild(i).GetGameObject(), out);
    if (go.IsAlive()) out.push_back({&go, go.GetAliveToken()});
}

GameObject* FindIn(GameObject& go, std::string_view name, bool includeInactive) {
    if (!includeInactive && !go.ActiveInHierarchy()) return nullptr;
    if (go.GetName() == name) return &go;
    Transform& t = go.GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        if (GameObject* found = FindIn(t.GetChild(i).GetGameObject(), name, includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

Scene::Scene() = default;

Scene::~Scene() {
    if (!_inFrame && !_inDestroyNow) Clear();
}

// --- creation ---

GameObject& Scene::CreateGameObject(std::string name, Transform* parent) {
    return Create(std::move(name), parent, false);
}

GameObject& Scene::Create(std::string name, Transform* parent, bool suspended) {
    if (parent && &parent->GetGameObject().GetScene() != this) {
        throw std::invalid_argument("Scene::CreateGameObject: the parent '" +
                                    parent->GetGameObject().GetName() +
                                    "' belongs to another scene");
    }
    std::unique_ptr<GameObject> owned(new GameObject(*this, std::move(name)));
    GameObject& go = *owned;
    go._suspended = suspended;
    go._serial = ++_createdCount;
    go._transform._parent = parent;
    go._activeInHierarchy = parent == nullptr || parent->GetGameObject().ActiveInHierarchy();
    (parent ? parent->_children : _roots).push_back(std::move(owned));
    _registry.push_back(&go);
    return go;
}

GameObject& Scene::Instantiate(const Template& source, Transform* parent,
                               const BeforeAwake& beforeAwake) {
    GameObject& root = Create(source.GetName(), parent, true);
    try {
        source.Build(root);
        return FinishInstantiate(root, beforeAwake);
    } catch (...) {
        AbandonInstantiate(root);
        throw;
    }
}

GameObject& Scene::Instantiate(const Template& source, const glm::vec3& position,
                               const glm::quat& rotation, Transform* parent,
                               const BeforeAwake& beforeAwake) {
    GameObject& root = Create(source.GetName(), parent, true);
    try {
        source.Build(root);
        root.GetTransform().SetPositionAndRotation(position, rotation);
        return FinishInstantiate(root, beforeAwake);
    } catch (...) {
        AbandonInstantiate(root);
        throw;
    }
}

void Scene::AbandonInstantiate(GameObject& root) {
    // A build or injection that throws leaves no half-built tree behind. Nothing in it has
    // woken (it is still suspended), so no callback runs: it goes at once when the scene is
    // idle, and with the frame's destroy step otherwise.
    if (!_inFrame && !_inDestroyNow && _inLifecycle == 0) {
        DestroyNow(root, true);
    } else {
        Destroy(root);
    }
}

GameObject& Scene::FinishInstantiate(GameObject& root, const BeforeAwake& beforeAwake) {
    if (beforeAwake) beforeAwake(root);
    root._suspended = false;
    // Inside an outer Instantiate the outer root is still suspended; it wakes this tree later.
    if (!root.LifecycleSuspended()) root.RefreshTree();
    return root;
}

// --- the frame ---

void Scene::Frame() {
    ThrowIfBusy("Scene::Frame");
    FlagGuard guard(_inFrame);
    FrameEvents::Run(FramePhase::Input);
    FrameEvents::Run(FramePhase::Physics);
    ++_scriptStep;
    RunScripts(ScriptPass::Start);
    RunScripts(ScriptPass::Update);
    FrameEvents::Run(FramePhase::Update);
    FrameEvents::Run(FramePhase::Timers);
    FrameEvents::Run(FramePhase::Tweens);
    RunScripts(ScriptPass::LateUpdate);
    FrameEvents::Run(FramePhase::LateUpdate);
    ProcessDestroyQueue();
    FrameEvents::Run(FramePhase::EndOfFrame);
}

void Scene::RunScripts(ScriptPass pass) {
    if (pass == ScriptPass::Start) {
        if (!_startPending) return;
        _startPending = false;  // components enabled from here on set it again
    }
    JoinFrameObjects();
    // Only active objects with a component that may want a call are walked (a component not
    // yet started always may); those whose components all turned out to want none, and
    // inactive ones, leave the walk (the rest keep their order). Objects are never freed during
    // these passes (only in the destroy step). An object that joins during a pass (activated,
    // or given a component) is walked in this pass too when its place in creation order is
    // still ahead, as a walk over every object would reach it.
    FlagGuard walking(_inScriptPass);
    _passSerial = 0;
    std::size_t kept = 0;
    std::size_t i = 0;
    const std::size_t count = _frameObjects.size();
    try {
        for (; i < count; ++i) {
            GameObject& go = *_frameObjects[i];
            if (!_joinedInPass.empty()) RunJoinedBefore(go._serial, pass);
            _passSerial = go._serial;
            if (RunScriptsOn(go, pass)) {
                _frameObjects[kept++] = &go;
            } else {
                go._onFrameList = false;
            }
        }
        if (!_joinedInPass.empty()) RunJoinedBefore(UINT64_MAX, pass);
    } catch (...) {
        // A hook threw: the objects from the one it was at on stay in the walk.
        const auto begin = _frameObjects.begin();
        if (i < count) {
            std::move(begin + static_cast<std::ptrdiff_t>(i), _frameObjects.end(),
                      begin + static_cast<std::ptrdiff_t>(kept));
            kept += count - i;
        }
        _frameObjects.resize(kept);
        _joinedInPass.clear();
        _joinedSorted = _joinedDone = 0;
        throw;
    }
    _frameObjects.resize(kept);
    _joinedInPass.clear();
    _joinedSorted = _joinedDone = 0;
}

void Scene::RunJoinedBefore(std::uint64_t limit, ScriptPass pass) {
    // _joinedInPass[0, _joinedDone) is behind the walk; the rest is sorted by creation up to
    // _joinedSorted, and whatever joined since is sorted in when met.
    const auto bySerial = [](const GameObject* a, const GameObject* b) {
        return a->_serial < b->_serial;
    };
    for (;;) {
        if (_joinedSorted < _joinedInPass.size()) {
            std::sort(_joinedInPass.begin() + static_cast<std::ptrdiff_t>(_joinedDone),
                      _joinedInPass.end(), bySerial);
            _joinedSorted = _joinedInPass.size();
        }
        if (_joinedDone == _joinedInPass.size()) return;
        GameObject& go = *_joinedInPass[_joinedDone];
        if (go._serial >= limit) return;
        ++_joinedDone;
        if (go._serial <= _passSerial) continue;  // its place is behind the walk
        _passSerial = go._serial;
        RunScriptsOn(go, pass);  // it is in the walk from the next pass on, if it still wants
    }
}

bool Scene::RunScriptsOn(GameObject& go, ScriptPass pass) {
    if (!go.ActiveInHierarchy()) return false;  // back when it is active again
    bool wantsFrames = false;
    for (std::size_t j = 0; j < go._components.size(); ++j) {
        Component& c = *go._components[j];
        if (c._activeAndEnabled) {
            if (c._birthStep == _scriptStep) {
                if (!c._started) _startPending = true;  // it starts with the next step
            } else {
                switch (pass) {
                    case ScriptPass::Start:
                        if (!c._started) {
                            c._started = true;
                            c.Start();
                        }
                        break;
                    case ScriptPass::Update:
                        if (c._started && !c._noUpdate) c.Update();
                        break;
                    case ScriptPass::LateUpdate:
                        if (c._started && !c._noLateUpdate) c.LateUpdate();
                        break;
                }
            }
        }
        // Read again: the call may have added components to this object.
        wantsFrames = wantsFrames || !go._components[j]->WantsNoFrames();
    }
    return wantsFrames;
}

void Scene::WantsFrames(GameObject& go) {
    if (go._onFrameList) return;
    go._onFrameList = true;
    _frameObjectsJoining.push_back(&go);
    if (_inScriptPass) _joinedInPass.push_back(&go);
}

void Scene::JoinFrameObjects() {
    if (_frameObjectsJoining.empty()) return;
    // Kept in creation order: mostly new objects, which go at the end.
    const auto bySerial = [](const GameObject* a, const GameObject* b) {
        return a->_serial < b->_serial;
    };
    std::sort(_frameObjectsJoining.begin(), _frameObjectsJoining.end(), bySerial);
    const auto middle = static_cast<std::ptrdiff_t>(_frameObjects.size());
    _frameObjects.insert(_frameObjects.end(), _frameObjectsJoining.begin(),
                         _frameObjectsJoining.end());
    _frameObjectsJoining.clear();
    if (middle > 0 && bySerial(_frameObjects[static_cast<std::size_t>(middle)],
                               _frameObjects[static_cast<std::size_t>(middle - 1)])) {
        std::inplace_merge(_frameObjects.begin(), _frameObjects.begin() + middle,
                           _frameObjects.end(), bySerial);
    }
}

// --- destruction ---

void Scene::Enqueue(Object& target, bool isObject) {
    _destroyQueue.push_back({&target, target.GetAliveToken(), isObject});
}

void Scene::ProcessDestroyQueue() {
    for (int round = 0;; ++round) {
        if (_destroyQueue.empty()) {
            // A callback may have created objects under (or moved them into) a tree destroyed
            // earlier in the step: they get their callbacks too before the trees are freed.
            if (!SweepDoomedTrees()) break;
            if (_destroyQueue.empty()) continue;
        }
        if (round >= kMaxDestroyRounds) {
            Log::Error("Scene: destroy callbacks keep destroying more; the rest waits a frame");
            break;
        }
        std::vector<Pending> batch = std::move(_destroyQueue);
        _destroyQueue.clear();
        for (const Pending& entry : batch) DestroyCallbacks(entry);
    }
    // Freed only after every callback of the step, so callbacks may still look at objects
    // destroyed earlier in the step (through pointers checked with alive tokens).
    FreeDestroyed();
}

void Scene::DestroyCallbacks(const Pending& entry) {
    if (!entry.token) return;
    if (entry.isObject) {
        auto& root = static_cast<GameObject&>(*entry.target);
        DestroyTreeCallbacks(root);
        _doomedObjects.push_back(&root);
    } else {
        auto& component = static_cast<Component&>(*entry.target);
        component.RunDestroy();
        _doomedComponents.push_back(&component);
    }
}

bool Scene::DestroyTreeCallbacks(GameObject& root) {
    // Deepest first. Callbacks may add children or components to the dying tree; repeat until
    // everything in it is destroyed. Objects a callback moves out of the tree before their own
    // turn survive; an object that moves itself out during its own callbacks is dead already and
    // is freed where it now is.
    bool destroyedAny = false;
    for (int round = 0; round < kMaxDestroyRounds; ++round) {
        std::vector<Visit> order;
        CollectPostOrder(root, order);
        if (order.empty()) return destroyedAny;
        for (const Visit& visit : order) {
            if (!visit.token) continue;
            GameObject& go = *visit.object;
            if (!go.GetTransform().IsChildOf(root.GetTransform())) continue;
            for (std::size_t j = 0; j < go._components.size(); ++j) go._components[j]->RunDestroy();
            go._destroyQueued = true;
            go.RunMarkDestroyed();
            destroyedAny = true;
            if (!go.GetTransform().IsChildOf(root.GetTransform())) _doomedObjects.push_back(&go);
        }
    }
    Log::Error("Scene: destroy callbacks keep adding children to '" + root.GetName() + "'");
    return destroyedAny;
}

bool Scene::SweepDoomedTrees() {
    bool destroyedAny = false;
    // Index, not iterators: the sweep may add to the list.
    for (std::size_t i = 0; i < _doomedObjects.size(); ++i) {
        destroyedAny = DestroyTreeCallbacks(*_doomedObjects[i]) || destroyedAny;
    }
    return destroyedAny;
}

void Scene::MarkFreeing(GameObject& go) {
    go._freeing = true;
    Transform& t = go.GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) MarkFreeing(t.GetChild(i).GetGameObject());
}

void Scene::FreeDestroyed() {
    // Single components first: their objects may be freed just below.
    std::vector<std::unique_ptr<Component>> components;
    for (Component* c : _doomedComponents) {
        auto& list = c->GetGameObject()._components;
        auto it =
            std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
        if (it == list.end()) continue;
        components.push_back(std::move(*it));
        list.erase(it);
    }
    _doomedComponents.clear();

    std::vector<std::unique_ptr<GameObject>> trees;
    for (GameObject* go : _doomedObjects) {
        auto& list = go->GetTransform().SiblingList();
        auto it =
            std::find_if(list.begin(), list.end(), [go](const auto& p) { return p.get() == go; });
        if (it == list.end()) continue;
        MarkFreeing(*go);
        trees.push_back(std::move(*it));
        list.erase(it);
    }
    _doomedObjects.clear();
    // The marked objects are still owned by `trees` here, so reading their mark is safe.
    if (!trees.empty()) {
        const auto freeing = [](const GameObject* go) { return go->_freeing; };
        std::erase_if(_registry, freeing);
        std::erase_if(_frameObjects, freeing);
        std::erase_if(_frameObjectsJoining, freeing);
    }
    components.clear();
    trees.clear();
}

void Scene::DestroyNow(Object& target, bool isObject) {
    ThrowIfBusy("DestroyImmediate");
    FlagGuard guard(_inDestroyNow);
    DestroyCallbacks({&target, target.GetAliveToken(), isObject});
    for (int round = 0; round < kMaxDestroyRounds && SweepDoomedTrees(); ++round) {
    }
    FreeDestroyed();
}

void Scene::Clear() {
    ThrowIfBusy("Scene::Clear");
    {
        FlagGuard guard(_inDestroyNow);
        for (int round = 0; round < kMaxDestroyRounds && !_roots.empty(); ++round) {
            std::vector<Visit> roots;
            for (auto& root : _roots) roots.push_back({root.get(), root->GetAliveToken()});
            for (const Visit& root : roots) {
                if (!root.token) continue;
                DestroyTreeCallbacks(*root.object);
                _doomedObjects.push_back(root.object);
            }
            for (int sweep = 0; sweep < kMaxDestroyRounds && SweepDoomedTrees(); ++sweep) {
            }
            FreeDestroyed();
        }
        if (!_roots.empty()) {
            Log::Error("Scene: destroy callbacks keep creating objects; freeing the rest as is");
            _registry.clear();
            _frameObjects.clear();
            _frameObjectsJoining.clear();
            _roots.clear();
        }
    }
    // Whatever the callbacks asked to destroy is gone already.
    _destroyQueue.clear();
}

void Scene::ThrowIfBusy(const char* what) const {
    if (_inFrame) throw std::logic_error(std::string(what) + " called during Scene::Frame");
    if (_inLifecycle > 0) {
        throw std::logic_error(std::string(what) +
                               " called from a lifecycle callback (use Destroy, which waits)");
    }
    if (_inDestroyNow) {
        throw std::logic_error(std::string(what) + " called while the scene is destroying objects");
    }
}

// --- queries ---

GameObject* Scene::Find(std::string_view name, bool includeInactive) const {
    for (const auto& root : _roots) {
        if (GameObject* found = FindIn(*root, name, includeInactive)) return found;
    }
    return nullptr;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> result;
    result.reserve(_roots.size());
    for (const auto& root : _roots) result.push_back(root.get());
    return result;
}

// --- Destroy.h ---

void Destroy(GameObject& object) {
    if (!object.IsAlive() || object._destroyQueued) return;
    object._destroyQueued = true;
    object.GetScene().Enqueue(object, true);
}

void Destroy(Component& component) {
    if (!component.IsAlive() || component._destroyQueued) return;
    component._destroyQueued = true;
    component.GetGameObject().GetScene().Enqueue(component, false);
}

void DestroyImmediate(GameObject& object) {
    if (!object.IsAlive()) return;
    object.GetScene().DestroyNow(object, true);
}

void DestroyImmediate(Component& component) {
    if (!component.IsAlive()) return;
    component.GetGameObject().GetScene().DestroyNow(component, false);
}

}  // namespace Engine
