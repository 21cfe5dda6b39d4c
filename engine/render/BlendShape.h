#pragma once
// BlendShape: a named set of per-vertex deltas. A renderer adds weight * delta to each
// vertex position (and normal, renormalised) for every shape with a non-zero weight.
// Delta arrays either match the mesh's vertex count or are empty (no change).

#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace Engine {

struct BlendShape {
    std::string name;
    std::vector<glm::vec3> positionDeltas;
    std::vector<glm::vec3> normalDeltas;
};

}  // namespace Engine
