#pragma once
// ExecuteEvents: delivery of one event to the handler components of an object.
//
// Execute calls `call(handler)` on every active-and-enabled component of `target` that
// implements Handler, in component order, and returns whether there was one. The list is taken
// first and each component's alive token is checked before its call, so handlers may destroy
// or deactivate anything. A target that is gone, inactive, or queued for destruction (itself or
// an ancestor) receives nothing.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Engine::ExecuteEvents {

inline bool IsDestroyQueuedInHierarchy(const GameObject& go) {
    for (const Transform* t = &go.GetTransform(); t != nullptr; t = t->GetParent()) {
        if (t->GetGameObject().IsDestroyQueued()) return true;
    }
    return false;
}

template <class Handler>
bool CanHandle(const GameObject& target) {
    for (Handler* h : target.GetComponents<Handler>()) {
        const auto* c = dynamic_cast<const Component*>(h);
        if (c && c->IsActiveAndEnabled()) return true;
    }
    return false;
}

// The first object from `start` up the parent chain that can handle Handler; nullptr if none.
template <class Handler>
GameObject* GetEventHandler(GameObject* start) {
    for (GameObject* go = start; go != nullptr;) {
        if (go->ActiveInHierarchy() && CanHandle<Handler>(*go)) return go;
        Transform* parent = go->GetTransform().GetParent();
        go = parent ? &parent->GetGameObject() : nullptr;
    }
    return nullptr;
}

template <class Handler, class Call>
bool Execute(GameObject* target, Call call) {
    if (target == nullptr || !target->IsAlive() || !target->ActiveInHierarchy() ||
        IsDestroyQueuedInHierarchy(*target)) {
        return false;
    }
    struct Entry {
        Component* component;
        Handler* handler;
        AliveToken token;
    };
    std::vector<Entry> entries;
    for (Handler* h : target->GetComponents<Handler>()) {
        if (auto* c = dynamic_cast<Component*>(h)) entries.push_back({c, h, c->GetAliveToken()});
    }
    bool handled = false;
    for (const Entry& e : entries) {
        if (!e.token) continue;
        if (!e.component->IsActiveAndEnabled()) continue;
        if (!target->ActiveInHierarchy() || IsDestroyQueuedInHierarchy(*target)) break;
        call(*e.handler);
        handled = true;
    }
    return handled;
}

// Execute on the first object up the chain from `start` that handles Handler; returns it.
template <class Handler, class Call>
GameObject* ExecuteHierarchy(GameObject* start, Call call) {
    GameObject* target = GetEventHandler<Handler>(start);
    if (target) Execute<Handler>(target, call);
    return target;
}

}  // namespace Engine::ExecuteEvents
