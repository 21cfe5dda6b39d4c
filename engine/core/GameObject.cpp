#include "engine/core/GameObject.h"

#include <stdexcept>
#include <string>

#include "engine/core/Scene.h"

namespace Engine {

GameObject::GameObject(Scene& scene, std::string name)
    : Object(std::move(name)), _scene(scene), _transform(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        throw std::out_of_range("GameObject::SetLayer: layer " + std::to_string(layer) +
                                " is outside 0..31");
    }
    _layer = layer;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    PropagateActive();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c._gameObject = this;
    c._birthStep = _scene._scriptStep;
    c.SetName(GetName());
    _components.push_back(std::move(component));
    _scene.WantsFrames(*this);
    c.Refresh();
}

bool GameObject::LifecycleSuspended() const {
    for (const Transform* t = &_transform; t != nullptr; t = t->GetParent()) {
        if (t->GetGameObject()._suspended) return true;
    }
    return false;
}

namespace {

struct Visit {
    GameObject* object;
    AliveToken token;
};

}  // namespace

void GameObject::PropagateActive() {
    // First bring every cached flag of the subtree up to date, then run the callbacks, so a
    // callback never sees a child that still believes the old state. Callbacks may change the
    // hierarchy again; each such change propagates itself, and Refresh reads the state anew.
    std::vector<Visit> changed;
    const auto update = [&changed](auto& self, GameObject& go) -> void {
        const Transform* parent = go._transform.GetParent();
        const bool now =
            go._activeSelf && (parent == nullptr || parent->GetGameObject()._activeInHierarchy);
        if (now == go._activeInHierarchy) return;
        go._activeInHierarchy = now;
        // The script passes leave inactive objects out; an active one is walked again.
        if (now) go._scene.WantsFrames(go);
        changed.push_back({&go, go.GetAliveToken()});
        for (auto& child : go._transform._children) self(self, *child);
    };
    update(update, *this);
    for (auto& visit : changed) {
        if (visit.token) visit.object->RefreshComponents();
    }
}

void GameObject::RefreshTree() {
    std::vector<Visit> order;
    const auto collect = [&order](auto& self, GameObject& go) -> void {
        order.push_back({&go, go.GetAliveToken()});
        for (auto& child : go._transform._children) self(self, *child);
    };
    collect(collect, *this);
    for (auto& visit : order) {
        if (visit.token) visit.object->RefreshComponents();
    }
}

void GameObject::RefreshComponents() {
    // Snapshot: components added by a callback refresh themselves in AddComponent.
    std::vector<std::pair<Component*, AliveToken>> components;
    components.reserve(_components.size());
    for (auto& c : _components) components.emplace_back(c.get(), c->GetAliveToken());
    for (auto& [component, token] : components) {
        if (token) component->Refresh();
    }
}

}  // namespace Engine
