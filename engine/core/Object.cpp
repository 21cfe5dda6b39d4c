#include "engine/core/Object.h"

#include <algorithm>

namespace Engine {

namespace {
int NextInstanceId() {
    static int next = 0;
    return ++next;
}
}  // namespace

Object::Object(std::string name)
    : _name(std::move(name)), _instanceId(NextInstanceId()), _alive(std::make_shared<bool>(true)) {}

Object::~Object() {
    MarkDestroyed();
}

Object::ListenerId Object::AddDestroyListener(std::function<void()> listener) {
    if (!*_alive) {
        listener();
        return 0;
    }
    ListenerId id = _nextListenerId++;
    _destroyListeners.emplace_back(id, std::move(listener));
    return id;
}

void Object::RemoveDestroyListener(ListenerId id) {
    auto it = std::find_if(_destroyListeners.begin(), _destroyListeners.end(),
                           [id](const auto& entry) { return entry.first == id; });
    if (it != _destroyListeners.end()) _destroyListeners.erase(it);
}

void Object::MarkDestroyed() {
    if (!*_alive) return;
    *_alive = false;
    // Listeners may remove other listeners or add new ones (which run at once), so
    // take the list out before running it.
    auto listeners = std::move(_destroyListeners);
    _destroyListeners.clear();
    for (auto& [id, listener] : listeners) {
        if (listener) listener();
    }
}

}  // namespace Engine
