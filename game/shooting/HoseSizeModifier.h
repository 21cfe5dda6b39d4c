#pragma once
// HoseSizeModifier: size keys over ranges of the hose's path, turned into the point size keys
// the tube generator reads (Engine::TubeMesh::SizeKey holds one percent; a bulge of water needs
// a start, an end and a size).
//
// Contract:
// - A Key covers [Start, End] (fractions along the path, 0 at its first point, 1 at its last)
//   and swells the tube there in a smooth hump: size 1 at both ends of the range, Size in its
//   middle. A key with End <= Start adds nothing. Where keys overlap, the larger size wins,
//   so a Size below 1 never narrows the tube;
//   outside every key the size is 1.
// - Apply(rings, out) writes one SizeKey per ring of a tube of `rings` rings (rings below 2
//   count as 2), at the rings' percents, so the tube shows exactly the sampled profile. It
//   reuses `out`'s storage: no allocation once it has held that many keys.

#include <vector>

#include "engine/spline/TubeMesh.h"

namespace Zorbit {

struct HoseSizeModifier {
    struct Key {
        float Start = 0.0f;
        float End = 0.0f;
        float Size = 1.0f;
    };

    std::vector<Key> Keys;

    float SizeAt(float percent) const;
    void Apply(int rings, std::vector<Engine::TubeMesh::SizeKey>& out) const;
};

}  // namespace Zorbit
