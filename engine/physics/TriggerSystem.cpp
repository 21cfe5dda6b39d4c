#include "engine/physics/TriggerSystem.h"

#include <algorithm>
#include <functional>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderRegistry.h"
#include "engine/physics/ShapeQueries.h"
#include "engine/physics/TriggerBody.h"

namespace Engine {

namespace {

bool InMask(std::uint32_t mask, int layer) {
    return (mask >> layer) & 1u;
}

bool KeyLess(const Collider* aLow, const Collider* aHigh, const Collider* bLow,
             const Collider* bHigh) {
    const std::less<const Collider*> less;
    if (aLow != bLow) return less(aLow, bLow);
    return less(aHigh, bHigh);
}

// Whether `moving`, displaced by `movement` since the last step, touched `still` on the way:
// the sphere inscribed at its centre swept along the movement, as a capsule.
bool SweptTouches(const CollisionShape& moving, const glm::vec3& movement,
                  const CollisionShape& still, const Bounds& stillBounds) {
    const glm::vec3 center = ShapeCenter(moving);
    const CollisionShape swept = CapsuleShape{center - movement, center, ShapeInnerRadius(moving)};
    return ShapeBounds(swept).Intersects(stillBounds) && ShapesOverlap(swept, still);
}

// `aMovement` / `cMovement`: the swept movement of each side's body (zero when not sweeping).
bool Touching(const Collider& a, const glm::vec3& aMovement, const Collider& c,
              const glm::vec3& cMovement) {
    const CollisionShape& shapeA = a.WorldShape();
    const CollisionShape& shapeC = c.WorldShape();
    const Bounds boundsA = a.Bounds();
    const Bounds boundsC = c.Bounds();
    if (boundsA.Intersects(boundsC) && ShapesOverlap(shapeA, shapeC)) return true;
    const glm::vec3 relative = aMovement - cMovement;
    if (relative == glm::vec3(0.0f)) return false;
    // Sweep the side that moved by itself; when both did, sweep `a` relative to `c`.
    if (aMovement != glm::vec3(0.0f)) return SweptTouches(shapeA, relative, shapeC, boundsC);
    return SweptTouches(shapeC, -relative, shapeA, boundsA);
}

}  // namespace

TriggerSystem& TriggerSystem::Get() {
    static TriggerSystem system;
    return system;
}

void TriggerSystem::AddBody(TriggerBody& body) {
    if (body._registered) return;
    body._registered = true;
    _bodies.push_back(&body);
    // FrameEvents::Clear (a fresh scene) may have dropped the subscription: renew it then.
    if (!FrameEvents::IsSubscribed(_phaseHandle)) {
        _phaseHandle = FrameEvents::Subscribe(FramePhase::Physics, [] { Get().Step(); });
    }
}

void TriggerSystem::RemoveBody(TriggerBody& body) {
    if (!body._registered) return;
    body._registered = false;
    std::erase(_bodies, &body);
    std::erase_if(_contacts,
                  [&](const Contact& c) { return c.bodyA == &body || c.bodyB == &body; });
    for (Enter& e : _enters) {
        if (e.bodyA == &body || e.bodyB == &body) e.bodyCollider = nullptr;
    }
    if (_bodies.empty()) {
        FrameEvents::Unsubscribe(_phaseHandle);
        _phaseHandle = 0;
    }
}

void TriggerSystem::ForgetCollider(const Collider& collider) {
    std::erase_if(_contacts,
                  [&](const Contact& c) { return c.low == &collider || c.high == &collider; });
    for (Enter& e : _enters) {
        if (e.bodyCollider == &collider || e.other == &collider) e.bodyCollider = nullptr;
    }
}

int TriggerSystem::OwnerOf(const Collider& collider) const {
    for (const Transform* t = &collider.GetTransform(); t != nullptr; t = t->GetParent()) {
        const GameObject* object = &t->GetGameObject();
        for (std::size_t i = 0; i < _bodies.size(); ++i) {
            if (&_bodies[i]->GetGameObject() == object) return static_cast<int>(i);
        }
    }
    return -1;
}

bool TriggerSystem::WasTouching(const Contact& contact) const {
    const auto it = std::lower_bound(
        _contacts.begin(), _contacts.end(), contact,
        [](const Contact& x, const Contact& y) { return KeyLess(x.low, x.high, y.low, y.high); });
    return it != _contacts.end() && it->low == contact.low && it->high == contact.high;
}

void TriggerSystem::Step() {
    if (_stepping) return;
    _stepping = true;
    struct Guard {
        bool& flag;
        ~Guard() { flag = false; }
    } guard{_stepping};

    const std::vector<Collider*>& colliders = ColliderRegistry::Get().All();
    const std::size_t count = colliders.size();
    _owners.resize(count);
    for (std::size_t i = 0; i < count; ++i) _owners[i] = OwnerOf(*colliders[i]);
    _movement.assign(_bodies.size(), glm::vec3(0.0f));
    for (std::size_t b = 0; b < _bodies.size(); ++b) {
        const TriggerBody& body = *_bodies[b];
        if (body._sweep && body._hasLastPosition) {
            _movement[b] = body.GetTransform().Position() - body._lastPosition;
        }
    }

    // Find this step's pairs; no user code runs here.
    _found.clear();
    _enters.clear();
    for (std::size_t b = 0; b < _bodies.size(); ++b) {
        TriggerBody& body = *_bodies[b];
        const int self = static_cast<int>(b);
        for (std::size_t i = 0; i < count; ++i) {
            if (_owners[i] != self) continue;
            Collider& a = *colliders[i];
            // Everything this collider can reach against a still side this step: its bounds
            // and, when sweeping, the bounds where it was; a cheap first cut per candidate.
            Bounds reach = a.Bounds();
            reach.Encapsulate(Bounds{reach.min - _movement[b], reach.max - _movement[b]});
            for (std::size_t j = 0; j < count; ++j) {
                const int owner = _owners[j];
                // A pair between two bodies is looked at once, by the earlier body.
                if (owner == self || (owner >= 0 && owner < self)) continue;
                Collider& c = *colliders[j];
                if (!a.IsTrigger() && !c.IsTrigger()) continue;
                if (owner < 0 && !reach.Intersects(c.Bounds())) continue;
                if (!InMask(body._collisionMask, c.GetLayer())) continue;
                TriggerBody* otherBody = owner >= 0 ? _bodies[owner] : nullptr;
                if (otherBody && !InMask(otherBody->_collisionMask, a.GetLayer())) continue;
                const glm::vec3 otherMovement = owner >= 0 ? _movement[owner] : glm::vec3(0.0f);
                if (!Touching(a, _movement[b], c, otherMovement)) continue;
                const bool aLow = std::less<const Collider*>()(&a, &c);
                const Contact contact{aLow ? &a : &c, aLow ? &c : &a, &body, otherBody};
                _found.push_back(contact);
                if (!WasTouching(contact)) _enters.push_back({&a, &c, &body, otherBody});
            }
        }
    }
    for (TriggerBody* body : _bodies) {
        body->_lastPosition = body->GetTransform().Position();
        body->_hasLastPosition = true;
    }
    std::sort(_found.begin(), _found.end(), [](const Contact& x, const Contact& y) {
        return KeyLess(x.low, x.high, y.low, y.high);
    });
    std::swap(_contacts, _found);

    // Report the new pairs in the order they were found. Callbacks may remove colliders and
    // bodies, which blanks the affected entries; the list itself keeps its size.
    for (std::size_t k = 0; k < _enters.size(); ++k) Dispatch(k);
    _enters.clear();
}

void TriggerSystem::Dispatch(std::size_t k) {
    if (!_enters[k].bodyCollider) return;
    Send(_enters[k].bodyA->GetGameObject(), *_enters[k].other, k);
    if (!_enters[k].bodyCollider) return;
    GameObject& otherSide =
        _enters[k].bodyB ? _enters[k].bodyB->GetGameObject() : _enters[k].other->GetGameObject();
    Send(otherSide, *_enters[k].bodyCollider, k);
}

void TriggerSystem::Send(GameObject& target, Collider& argument, std::size_t k) {
    // A snapshot: components added by a callback wait for the next enter; those destroyed or
    // disabled before their turn are skipped.
    const std::vector<Component*> components = target.GetComponents<Component>();
    std::vector<AliveToken> tokens;
    tokens.reserve(components.size());
    for (const Component* c : components) tokens.push_back(c->GetAliveToken());
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (!_enters[k].bodyCollider) return;
        if (!tokens[i].IsAlive() || !components[i]->IsActiveAndEnabled()) continue;
        components[i]->OnTriggerEnter(argument);
    }
}

}  // namespace Engine
