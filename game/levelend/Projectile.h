#pragma once
// Projectile: a shot of a ranged head, flying level at the height it was spawned at towards its
// target head, following the target as it moves.
//
// Contract:
// - Setup(head, callback) keeps the current height, the target and the callback and starts the
//   flight on the next frame. Every frame the projectile steps towards the target's current
//   position at that height by at most MoveSpeed x frame time; once it is closer than 0.1
//   units it calls the callback with the target, once, and destroys its object.
// - It does not ask whether the target still has hit points; a target whose object is
//   destroyed ends the flight without the callback.
// - Without Setup it stays where it is.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Zorbit {

class Head;

class Projectile : public Engine::Component {
public:
    using HitCallback = std::function<void(Head&)>;

    float _moveSpeed = 1.0f;  // units per second

    void Setup(Head& head, HitCallback callback);

    float MoveSpeed() const { return _moveSpeed; }
    Head* Target() const { return _targetAlive ? _targetHead : nullptr; }

protected:
    void Update() override;

private:
    float _startY = 0.0f;
    Head* _targetHead = nullptr;
    Engine::AliveToken _targetAlive;
    HitCallback _hitCallback;
    bool _flying = false;
};

}  // namespace Zorbit
