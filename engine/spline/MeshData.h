#pragma once
// Plain triangle-mesh arrays as generators produce them and the renderer uploads them.
// positions, normals and uvs are parallel (one entry per vertex); every three indices form
// a triangle whose front face is the side cross(b - a, c - a) points to, which is the
// clockwise side in the engine's left-handed frame.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace Engine {

struct MeshData {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<std::uint32_t> indices;

    void Clear() {
        positions.clear();
        normals.clear();
        uvs.clear();
        indices.clear();
    }
};

}  // namespace Engine
