/*
 * Builds indexed triangle lists for graphics. Each Add call appends its own vertices and offsets
 * its indices by the vertex count before it, so shapes can be added in sequence. Indices are 16
 * bits wide, which limits one mesh to 65536 vertices.
 */
#include "engine/ui/UIMesh.h"

#include <cmath>

namespace Engine {

void UIMesh::AddQuad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax) {
    const auto base = static_cast<std::uint16_t>(vertices.size());
    vertices.push_back({{min.x, min.y}, {uvMin.x, uvMin.y}});
    vertices.push_back({{min.x, max.y}, {uvMin.x, uvMax.y}});
    vertices.push_back({{max.x, max.y}, {uvMax.x, uvMax.y}});
    vertices.push_back({{max.x, min.y}, {uvMax.x, uvMin.y}});
    // Two counter-clockwise triangles sharing the diagonal from min to max. A second quad has base
    // 4 and gets 4, 6, 5, 4, 7, 6.
    const std::uint16_t quad[] = {0, 2, 1, 0, 3, 2};
    for (std::uint16_t i : quad) indices.push_back(static_cast<std::uint16_t>(base + i));
}

void UIMesh::AddTriangle(UIVertex a, UIVertex b, UIVertex c) {
    const auto base = static_cast<std::uint16_t>(vertices.size());
    vertices.push_back(a);
    vertices.push_back(b);
    vertices.push_back(c);
    // Keep the winding counter-clockwise whatever order the caller used.
    const glm::vec2 ab = b.position - a.position;
    const glm::vec2 ac = c.position - a.position;
    // The sign of the cross product gives the winding. For (0,0), (0,1), (1,0) it is -1, so the
    // last two indices are swapped; the vertices keep the caller's order.
    const bool ccw = ab.x * ac.y - ab.y * ac.x >= 0.0f;
    indices.push_back(base);
    indices.push_back(static_cast<std::uint16_t>(base + (ccw ? 1 : 2)));
    indices.push_back(static_cast<std::uint16_t>(base + (ccw ? 2 : 1)));
}

float UIMesh::Area() const {
    float area = 0.0f;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const glm::vec2 a = vertices[indices[i]].position;
        const glm::vec2 b = vertices[indices[i + 1]].position;
        const glm::vec2 c = vertices[indices[i + 2]].position;
        // Half the absolute cross product, so winding does not matter and overlapping triangles
        // count separately.
        area += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
    }
    return area;
}

}  // namespace Engine
