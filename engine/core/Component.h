#pragma once
// Component: behaviour attached to a GameObject, created only by GameObject::AddComponent<T>.
//
// Lifecycle, driven by the Scene (never call the hooks yourself):
//   Awake      once, when the component is first part of an active hierarchy: at AddComponent if
//              the object is active in hierarchy then, else when it is first activated. Runs
//              whether or not the component is enabled. Inside Scene::Instantiate it waits until
//              the whole tree is built and beforeAwake has run.
//   OnEnable   each time it becomes active-and-enabled; the first time right after Awake.
//   Start      once, before its first Update, in the script step of the first frame in which it
//              is active-and-enabled, but never in the step during which it was added.
//   Update, LateUpdate   every frame while active-and-enabled, once started. A component whose
//              type has no Update (or no LateUpdate) of its own is found out by its first
//              call and not called for it again; so overrides never call these two of the base
//              (they are private here, which keeps it so).
//   OnDisable  when it stops being active-and-enabled: its object or an ancestor deactivated,
//              SetEnabled(false), or destroyed while active-and-enabled.
//   OnDestroy  once, in the end-of-frame destroy step, after OnDisable; only for components whose
//              Awake ran (like Awake, it belongs to components that were ever live). The alive
//              token drops and destroy listeners run right after, whether or not Awake ran.
// IsActiveAndEnabled() is true from just before OnEnable to just before OnDisable.
// The owning object is attached after the constructor: use it from Awake on, not in the
// constructor. Hooks may create, destroy, activate or deactivate anything.

#include "engine/core/Object.h"

namespace Engine {

class Collider;  // defined by the physics module
class GameObject;
class Transform;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& GetGameObject() const { return *_gameObject; }
    Transform& GetTransform() const;

    bool IsEnabled() const { return _enabled; }
    // Enabling or disabling runs OnEnable/OnDisable at once if that changes active-and-enabled.
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _activeAndEnabled; }

    // Sent by the physics module to every active-and-enabled component of an object whose
    // trigger volume started to overlap `other`.
    virtual void OnTriggerEnter(Collider& other) { (void)other; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    // Reached only for a type that does not override them: the scene stops calling them.
    virtual void Update() { _noUpdate = true; }
    virtual void LateUpdate() { _noLateUpdate = true; }
    // True once neither per-frame hook of this component needs calling.
    bool WantsNoFrames() const { return _noUpdate && _noLateUpdate; }

    friend class GameObject;
    friend class Scene;
    friend void Destroy(Component&);

    // Brings Awake/OnEnable/OnDisable in line with the current state; safe to call any time.
    void Refresh();
    // OnDisable (if live), OnDestroy (if awoken), then the alive token drops.
    void RunDestroy();

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _activeAndEnabled = false;
    bool _awoken = false;
    bool _started = false;
    bool _destroying = false;
    bool _destroyQueued = false;
    bool _noUpdate = false;        // its type has no Update of its own
    bool _noLateUpdate = false;    // nor LateUpdate
    std::uint64_t _birthStep = 0;  // the scene's script step counter when added
};

}  // namespace Engine
