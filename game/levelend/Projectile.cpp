/*
 * Flies a shot to its target in the ground plane and reports the hit. Setup arms it, and Update
 * then ends in one of three ways each frame: a lost target, another step, or the landing.
 */
#include "game/levelend/Projectile.h"

#include <utility>

#include <glm/geometric.hpp>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/heads/Head.h"

namespace Zorbit {

namespace {
constexpr float kHitDistance = 0.1f;
}  // namespace

void Projectile::Setup(Head& head, HitCallback callback) {
    _startY = GetTransform().Position().y;
    _targetHead = &head;
    _targetAlive = head.GetAliveToken();
    _hitCallback = std::move(callback);
    _flying = true;
}

void Projectile::Update() {
    if (!_flying) return;
    // This check must come before the target pointer is used, since the head may be gone.
    if (!_targetAlive) {
        _flying = false;
        Engine::Destroy(GetGameObject());
        return;
    }
    Engine::Transform& transform = GetTransform();
    glm::vec3 aim = _targetHead->GetTransform().Position();
    aim.y = _startY;
    // The step that reaches the target only moves the shot; the landing follows in a later frame.
    if (glm::distance(transform.Position(), aim) >= kHitDistance) {
        transform.SetPosition(Engine::Vector3::MoveTowards(transform.Position(), aim,
                                                           _moveSpeed * Engine::Time::DeltaTime()));
        return;
    }
    _flying = false;
    // The callback is moved out first, so the call no longer depends on this object's member.
    HitCallback callback = std::move(_hitCallback);
    Engine::Destroy(GetGameObject());
    if (callback) callback(*_targetHead);
}

}  // namespace Zorbit
