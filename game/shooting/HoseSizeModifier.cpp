/*
 * Samples the size keys into an evenly spaced profile, one sample per tube ring.
 */
#include "game/shooting/HoseSizeModifier.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/math/Mathf.h"

namespace Zorbit {

float HoseSizeModifier::SizeAt(float percent) const {
    float size = 1.0f;
    for (const Key& key : Keys) {
        // Skipping empty ranges also keeps the division below from dividing by zero.
        if (!(key.End > key.Start) || percent < key.Start || percent > key.End) continue;
        const float u = (percent - key.Start) / (key.End - key.Start);
        const float hump = std::sin(Engine::Mathf::PI * u);
        // For a key from 0.2 to 0.4 with Size 2.4, percent 0.3 gives 2.4 and 0.25 gives about
        // 1.99.
        size = std::max(size, 1.0f + (key.Size - 1.0f) * hump);
    }
    return size;
}

void HoseSizeModifier::Apply(int rings, std::vector<Engine::TubeMesh::SizeKey>& out) const {
    // At least two, so that count - 1 is never zero.
    const int count = std::max(rings, 2);
    out.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const float percent = static_cast<float>(i) / static_cast<float>(count - 1);
        out[static_cast<std::size_t>(i)] = {percent, SizeAt(percent)};
    }
}

}  // namespace Zorbit
