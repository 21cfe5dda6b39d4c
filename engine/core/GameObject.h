#pragma once
// GameObject: a named node of the scene with a Transform, a layer and an ordered list of
// components. Created only by Scene::CreateGameObject or Scene::Instantiate; owned by its parent
// (through the Transform) or, for roots, by the Scene; freed by the scene's destroy step.
//
// Contract:
// - ActiveInHierarchy() is ActiveSelf() of this object and of every ancestor. Changing it (by
//   SetActive here or on an ancestor, or by SetParent) runs the components' Awake/OnEnable or
//   OnDisable at once, parents before children, components in their order on the object.
// - Component queries skip components already destroyed. "InChildren" searches this object
//   first, then depth first in hierarchy order; "InParent" this object, then its ancestors.
//   Without includeInactive, objects that are not active in hierarchy are skipped (a component's
//   enabled flag never matters to a query).
// - Layer is 0..31; anything else throws std::out_of_range.

#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Engine {

class Scene;

class GameObject : public Object {
public:
    ~GameObject() override;

    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }
    Scene& GetScene() const { return _scene; }

    int GetLayer() const { return _layer; }
    void SetLayer(int layer);

    void SetActive(bool active);
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    // True once Destroy was called on this object, until it is freed.
    bool IsDestroyQueued() const { return _destroyQueued; }

    // Constructs T(args...) on this object; Awake/OnEnable run before this returns when the
    // object is active in hierarchy (and not inside an Instantiate still being built).
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *component;
        Attach(std::move(component));
        return result;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : _components) {
            if (!c->IsAlive()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> result;
        CollectComponents(result);
        return result;
    }

    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return nullptr;
        if (T* found = GetComponent<T>()) return found;
        for (int i = 0; i < _transform.ChildCount(); ++i) {
            const GameObject& child = _transform.GetChild(i).GetGameObject();
            if (T* found = child.GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> result;
        CollectInChildren(result, includeInactive);
        return result;
    }

    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const Transform* t = &_transform; t != nullptr; t = t->GetParent()) {
            const GameObject& go = t->GetGameObject();
            if (!includeInactive && !go._activeInHierarchy) continue;
            if (T* found = go.GetComponent<T>()) return found;
        }
        return nullptr;
    }

private:
    friend class Scene;
    friend class Transform;
    friend class Component;
    friend void Destroy(GameObject&);

    GameObject(Scene& scene, std::string name);

    void Attach(std::unique_ptr<Component> component);

    template <class T>
    void CollectComponents(std::vector<T*>& out) const {
        for (const auto& c : _components) {
            if (!c->IsAlive()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
    }
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !_activeInHierarchy) return;
        CollectComponents(out);
        for (int i = 0; i < _transform.ChildCount(); ++i) {
            _transform.GetChild(i).GetGameObject().CollectInChildren(out, includeInactive);
        }
    }

    // True while this object or an ancestor is an Instantiate root still being built.
    bool LifecycleSuspended() const;
    // Re-derives ActiveInHierarchy for this subtree and runs the components' transitions.
    void PropagateActive();
    // Runs Refresh on every component of the subtree, parents first.
    void RefreshTree();
    void RefreshComponents();
    void RunMarkDestroyed() { MarkDestroyed(); }

    Scene& _scene;
    std::vector<std::unique_ptr<Component>> _components;
    Transform _transform;  // after _components: children are freed before this object's parts
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _suspended = false;
    bool _destroyQueued = false;
    bool _freeing = false;      // its tree is being freed: the scene drops it from its registry
    bool _onFrameList = false;  // walked by the scene's script passes
    std::uint64_t _serial = 0;  // creation order in its scene
};

}  // namespace Engine
