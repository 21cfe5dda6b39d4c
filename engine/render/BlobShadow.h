#pragma once
// BlobShadow: a soft dark disc on the ground under its object — the cheap shadow every
// character carries. The disc lies flat at world height groundHeight under the
// object's x, z (rotation and scale of the object are ignored), `size` world units
// across, drawn as a transparent "blobshadow" quad.
//
// - opacity (0..1) scales the colour's alpha; with fadeHeight > 0 the shadow fades out
//   and shrinks linearly as the object rises that far above the ground (a jump).
// - The quad mesh is one shared by every blob shadow; the material is this shadow's
//   own and is refreshed only when a value changed.

#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Engine {

class BlobShadow : public Component {
public:
    BlobShadow();

    float size = 1.0f;
    float opacity = 0.4f;
    float groundHeight = 0.01f;  // a little above the floor, so it never z-fights
    float softness = 0.6f;       // 0 hard edge .. 1 soft all the way to the centre
    float fadeHeight = 0.0f;     // 0: no fading with height
    glm::vec4 color{0.05f, 0.12f, 0.25f, 1.0f};

    // 0 when the shadow has faded away entirely (nothing to draw).
    float Strength() const;
    glm::mat4 Model() const;
    const Mesh& GetMesh() const;
    const Material& CurrentMaterial();
    Bounds WorldBounds() const;

private:
    std::shared_ptr<Material> _material;
    glm::vec4 _appliedColor{-1.0f};
    float _appliedSoftness = -1.0f;
};

}  // namespace Engine
