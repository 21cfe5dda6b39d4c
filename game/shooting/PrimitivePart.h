#pragma once
// PrimitivePart: one visible piece of a built look (the runner's body, a gun): a child object
// with a mesh renderer drawing `mesh` in a lit material of its own colour. The mesh may be
// shared by many parts; the material is the part's own, so a part can be recoloured alone.

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace Engine {
class Transform;
}

namespace Zorbit {

struct PrimitivePartPose {
    glm::vec3 position{0.0f};
    glm::vec3 euler{0.0f};  // degrees
    glm::vec3 scale{1.0f};
};

Engine::MeshRenderer& AddPrimitivePart(Engine::Transform& parent, const std::string& name,
                                       std::shared_ptr<const Engine::Mesh> mesh,
                                       const glm::vec4& color, const PrimitivePartPose& pose = {});

}  // namespace Zorbit
