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
    if (it == _destroyListeners.end()) return;
    // While the listeners run, entries are blanked rather than erased so the run's index holds.
    if (_runningListeners) {
        it->second = nullptr;
    } else {
        _destroyListeners.erase(it);
    }
}

void Object::MarkDestroyed() {
    if (!*_alive) return;
    *_alive = false;
    // Run in place: a listener may remove one that has not run yet. Nothing is appended during
    // the run, since listeners added to a dead object run at once instead.
    _runningListeners = true;
    for (std::size_t i = 0; i < _destroyListeners.size(); ++i) {
        auto listener = std::move(_destroyListeners[i].second);
        _destroyListeners[i].second = nullptr;
        if (listener) listener();
    }
    _runningListeners = false;
    _destroyListeners.clear();
}

}  // namespace Engine
