#pragma once
// TriggerSystem: the process-wide bookkeeping behind TriggerBody (see TriggerBody.h for the
// rules). It joins the FrameEvents::Physics phase while at least one body is registered and
// leaves it when the last one goes; each body enabled renews the subscription, so bodies
// enabled after a FrameEvents::Clear work again. Step() runs one physics step; the phase calls
// it, and tools may call it directly outside a frame.
// Enters are reported in the order found: bodies in enable order, each body's colliders, then
// the other colliders, both in the order they were enabled.
//
// A step first finds every overlapping pair without calling user code, then reports the new
// ones, so callbacks never see a half-updated registry. Buffers are kept between steps; a
// steady step allocates nothing.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/FrameEvents.h"

namespace Engine {

class Collider;
class Component;
class GameObject;
class TriggerBody;

class TriggerSystem {
public:
    static TriggerSystem& Get();

    void Step();

    // Called by TriggerBody and the collider registry.
    void AddBody(TriggerBody& body);
    void RemoveBody(TriggerBody& body);
    void ForgetCollider(const Collider& collider);

    // Pairs that overlapped at the last step (diagnostics and tests).
    int ContactCount() const { return static_cast<int>(_contacts.size()); }

private:
    struct Contact {
        const Collider* low;  // the pair in address order: one key per unordered pair
        const Collider* high;
        const TriggerBody* bodyA;  // the body that found it
        const TriggerBody* bodyB;  // the other collider's body, or null
    };
    struct Enter {
        Collider* bodyCollider;  // null once the pair must not be reported any more
        Collider* other;
        TriggerBody* bodyA;
        TriggerBody* bodyB;
    };

    int OwnerOf(const Collider& collider) const;
    bool WasTouching(const Contact& contact) const;
    void Dispatch(std::size_t enterIndex);
    void Send(GameObject& target, Collider& argument, std::size_t enterIndex);

    std::vector<TriggerBody*> _bodies;
    std::vector<Contact> _contacts;  // last step's pairs, sorted by (low, high)
    std::vector<Contact> _found;     // this step's pairs (swapped into _contacts)
    std::vector<Enter> _enters;
    std::vector<int> _owners;          // per registered collider: index into _bodies or -1
    std::vector<glm::vec3> _movement;  // per body: swept movement this step
    FrameEvents::Handle _phaseHandle = 0;
    bool _stepping = false;
};

}  // namespace Engine
