#pragma once
// ColliderRegistry: the process-wide list of colliders that are active-and-enabled, in the
// order they became so. Queries reach colliders only through ForEachCandidate, which is the
// seam for a broad phase: today it visits every registered collider (brute force), later it may
// visit only those whose bounds can touch `area`. Callers must still test each candidate.
//
// Removing a collider also makes the trigger system forget its contacts. The list must not
// change while ForEachCandidate runs (queries call no user code).

#include <vector>

#include "engine/math/Bounds.h"

namespace Engine {

class Collider;

class ColliderRegistry {
public:
    static ColliderRegistry& Get();

    void Add(Collider& collider);
    void Remove(Collider& collider);  // unknown colliders are ignored

    template <class F>
    void ForEachCandidate(const Bounds& area, F&& visit) const {
        (void)area;
        for (Collider* c : _colliders) visit(*c);
    }

    const std::vector<Collider*>& All() const { return _colliders; }

private:
    std::vector<Collider*> _colliders;
};

}  // namespace Engine
