/*
 * Lays out landing points as centred rows and turns them into world positions through the
 * component's transform. A last row that is not full is centred on its own count.
 */
#include "game/levelend/FightArenaPoints.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Zorbit {

std::vector<glm::vec3> FightArenaPoints::GetPoints(int count) const {
    std::vector<glm::vec3> points;
    // The row size is a divisor below, so it must be positive.
    if (count <= 0 || _countInRow <= 0) return points;
    points.resize(static_cast<std::size_t>(count));
    const Engine::Transform& transform = GetGameObject().GetTransform();
    const int rows =
        static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(_countInRow)));
    for (int i = 0; i < rows; ++i) {
        // Five points in rows of four give two rows, of 4 and then min(5 - 4, 4) = 1.
        const int n = std::min(count - i * _countInRow, _countInRow);
        // An even row has no middle point, so it moves by half a spacing: two points land at -0.5
        // and 0.5 spacings.
        const float shift = (n % 2 == 1) ? 0.0f : _offsets.x * 0.5f;
        const int half = n / 2;
        for (int j = 0; j < n; ++j) {
            // Each row fills from the centre outwards: the positive side up to the middle
            // index, then the negative side.
            const float x = j <= half ? _offsets.x * static_cast<float>(j) - shift
                                      : -(_offsets.x * static_cast<float>(j - half)) - shift;
            const glm::vec3 local(x, 0.0f, _offsets.y * static_cast<float>(i));
            points[static_cast<std::size_t>(i * _countInRow + j)] = transform.TransformPoint(local);
        }
    }
    return points;
}

}  // namespace Zorbit
