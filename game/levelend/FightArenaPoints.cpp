#include "game/levelend/FightArenaPoints.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Zorbit {

std::vector<glm::vec3> FightArenaPoints::GetPoints(int count) const {
    std::vector<glm::vec3> points;
    if (count <= 0) return points;
    points.reserve(static_cast<std::size_t>(count));
    const int inRow = std::max(1, _countInRow);
    const Engine::Transform& transform = GetGameObject().GetTransform();
    for (int i = 0; i < count; ++i) {
        const int row = i / inRow;
        const int rowSize = std::min(inRow, count - row * inRow);
        const float column =
            static_cast<float>(i % inRow) - (static_cast<float>(rowSize) - 1.0f) * 0.5f;
        const glm::vec3 local(column * _offsets.x, 0.0f, -static_cast<float>(row) * _offsets.y);
        points.push_back(transform.TransformPoint(local));
    }
    return points;
}

}  // namespace Zorbit
