#pragma once
// Rect: an axis-aligned rectangle given by its bottom-left corner and its size (y up).

#include <glm/vec2.hpp>

namespace Engine {

struct Rect {
    glm::vec2 position{0.0f};  // bottom-left corner
    glm::vec2 size{0.0f};

    float XMin() const { return position.x; }
    float YMin() const { return position.y; }
    float XMax() const { return position.x + size.x; }
    float YMax() const { return position.y + size.y; }
    glm::vec2 Min() const { return position; }
    glm::vec2 Max() const { return position + size; }
    glm::vec2 Center() const { return position + size * 0.5f; }
    // Edges count as inside, so a point on the border between two rects hits both.
    bool Contains(glm::vec2 p) const {
        return p.x >= XMin() && p.x <= XMax() && p.y >= YMin() && p.y <= YMax();
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace Engine
