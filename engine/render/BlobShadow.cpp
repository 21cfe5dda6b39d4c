/*
 * Derives the shadow's matrix, material and bounds from the public fields and the object's
 * position. Strength feeds both the width in Model and the alpha in CurrentMaterial, so shrinking
 * and fading stay in step.
 */
#include "engine/render/BlobShadow.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Primitives.h"

namespace Engine {

BlobShadow::BlobShadow() : _material(std::make_shared<Material>("blobshadow")) {
    _material->SetBlend(BlendMode::Alpha);
}

float BlobShadow::Strength() const {
    if (fadeHeight <= 0.0f) return 1.0f;
    const float height = GetTransform().Position().y - groundHeight;
    // With fadeHeight 2, a height of 0.5 gives 0.75; below groundHeight the clamp holds it at 1.
    return 1.0f - Mathf::Clamp01(height / fadeHeight);
}

glm::mat4 BlobShadow::Model() const {
    const glm::vec3 at = GetTransform().Position();
    // Half the width remains at strength 0, where the alpha reaches 0.
    const float across = size * (0.5f + 0.5f * Strength());
    return glm::scale(glm::translate(glm::mat4(1.0f), {at.x, groundHeight, at.z}),
                      {across, 1.0f, across});
}

const Mesh& BlobShadow::GetMesh() const {
    // Shared by every shadow for the process; never changed after creation.
    static const Mesh quad = Primitives::Plane({1.0f, 1.0f}, 1);
    return quad;
}

const Material& BlobShadow::CurrentMaterial() {
    const glm::vec4 wanted(glm::vec3(color), color.a * Mathf::Clamp01(opacity) * Strength());
    // The cached -1 values match no ordinary colour, so the first call fills the material.
    if (wanted != _appliedColor) {
        _material->SetColor("_BaseColor", wanted);
        _appliedColor = wanted;
    }
    if (softness != _appliedSoftness) {
        _material->SetFloat("_Softness", softness);
        _appliedSoftness = softness;
    }
    return *_material;
}

Bounds BlobShadow::WorldBounds() const {
    const glm::vec3 at = GetTransform().Position();
    // Uses the unshrunk size, so the box encloses the quad at every strength.
    const float half = size * 0.5f;
    return Bounds::FromMinMax({at.x - half, groundHeight, at.z - half},
                              {at.x + half, groundHeight, at.z + half});
}

}  // namespace Engine
