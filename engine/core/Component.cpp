#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace Engine {

namespace {

// Marks lifecycle hooks as running, so that DestroyImmediate (which would free the component
// under the hook's caller) refuses until they return.
class LifecycleScope {
public:
    explicit LifecycleScope(int& depth) : _depth(depth) { ++_depth; }
    ~LifecycleScope() { --_depth; }
    LifecycleScope(const LifecycleScope&) = delete;
    LifecycleScope& operator=(const LifecycleScope&) = delete;

private:
    int& _depth;
};

}  // namespace

Component::~Component() = default;

Transform& Component::GetTransform() const {
    return _gameObject->GetTransform();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    Refresh();
}

void Component::Refresh() {
    if (!_gameObject || !IsAlive()) return;
    LifecycleScope scope(_gameObject->GetScene()._inLifecycle);
    // A component added to an object that is already destroyed (from a destroy listener, say)
    // never wakes: it is freed with its object and must not hold anything that outlives it.
    const auto live = [this] {
        return _gameObject->IsAlive() && _gameObject->ActiveInHierarchy() &&
               !_gameObject->LifecycleSuspended();
    };
    if (!_awoken && !_destroying && live()) {
        _awoken = true;
        Awake();
    }
    // Awake (or a callback it caused) may have changed the state: read it again.
    const bool want = _awoken && !_destroying && _enabled && live();
    if (want == _activeAndEnabled) return;
    _activeAndEnabled = want;
    if (want) {
        if (!_started) _gameObject->GetScene()._startPending = true;
        OnEnable();
    } else {
        OnDisable();
    }
}

void Component::RunDestroy() {
    if (!IsAlive() || _destroying) return;
    _destroying = true;
    Refresh();
    LifecycleScope scope(_gameObject->GetScene()._inLifecycle);
    if (_awoken) OnDestroy();
    MarkDestroyed();
}

}  // namespace Engine
