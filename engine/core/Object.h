#pragma once
// Object: the base of everything that lives in a scene (game objects and components).
//
// Contract:
// - Every object has a name and a process-unique, non-zero instance id.
// - GetAliveToken() hands out a token that stays valid after the object is gone and
//   answers IsAlive() == false from the moment the object is destroyed. Anything that
//   runs later and points at an object (a subscription, tween, delayed call) either
//   checks a token or registers a destroy listener.
// - Destroy listeners run exactly once, in registration order, when the object is
//   destroyed (or when it is deleted without having been destroyed). A listener added
//   to an object that is already destroyed runs at once.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class AliveToken {
public:
    AliveToken() = default;
    bool IsAlive() const { return _flag && *_flag; }
    explicit operator bool() const { return IsAlive(); }

private:
    friend class Object;
    explicit AliveToken(std::shared_ptr<const bool> flag) : _flag(std::move(flag)) {}
    std::shared_ptr<const bool> _flag;
};

class Object {
public:
    using ListenerId = std::uint64_t;

    explicit Object(std::string name = {});
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& GetName() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    int GetInstanceID() const { return _instanceId; }

    bool IsAlive() const { return *_alive; }
    AliveToken GetAliveToken() const { return AliveToken(_alive); }

    // Runs `listener` once when this object is destroyed; at once if it already is.
    ListenerId AddDestroyListener(std::function<void()> listener);
    // Forgets a listener that has not run yet; unknown ids are ignored.
    void RemoveDestroyListener(ListenerId id);

protected:
    // Ends the object's life: the alive flag drops first, then the listeners run.
    // Called by owners (the scene's destroy queue); a second call does nothing.
    void MarkDestroyed();

private:
    std::string _name;
    int _instanceId;
    std::shared_ptr<bool> _alive;
    std::vector<std::pair<ListenerId, std::function<void()>>> _destroyListeners;
    ListenerId _nextListenerId = 1;
    bool _runningListeners = false;
};

}  // namespace Engine
