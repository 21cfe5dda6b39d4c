/*
 * Gives a drawn mesh its world-space box by taking the mesh's own bounds through the object's
 * transform, with LocalBounds() as the step a subclass can replace.
 */
#include "engine/render/MeshRenderer.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace Engine {

MeshRenderer::MeshRenderer(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material)
    : _mesh(std::move(mesh)), _material(std::move(material)) {}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    _material.SetSharedMaterial(std::move(material));
}

Bounds MeshRenderer::LocalBounds() const {
    return _mesh ? _mesh->GetBounds() : Bounds{};
}

Bounds MeshRenderer::WorldBounds() const {
    return TransformBounds(LocalBounds(), GetTransform().LocalToWorldMatrix());
}

Bounds TransformBounds(const Bounds& local, const glm::mat4& matrix) {
    // Transforming the centre and extents only makes sense for a box that holds something.
    if (local.IsEmpty()) return local;
    const glm::vec3 center = glm::vec3(matrix * glm::vec4(local.Center(), 1.0f));
    const glm::vec3 e = local.Extents();
    // Each world axis extent is the sum of the absolute contributions of the local axes.
    glm::vec3 extents(0.0f);
    // A quarter turn about z takes extents (2, 1, 0) to (1, 2, 0): the x column adds (0, 2, 0) and
    // the y column (1, 0, 0).
    for (int axis = 0; axis < 3; ++axis) {
        extents += glm::abs(glm::vec3(matrix[axis])) * e[axis];
    }
    return Bounds::FromCenterExtents(center, extents);
}

}  // namespace Engine
