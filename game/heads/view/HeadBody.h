#pragma once
// HeadBody: the body of one HeadShape and where its face parts go. Bodies are made once per
// shape and shared by every head of that shape (the meshes are read-only).
//
// The body stands on y = 0, faces +z and is about 1.2 tall; its mesh carries one blend shape,
// "Parched" (index 0): the sides and back sink in dry wrinkles while the face stays put. The
// mouth is a separate mesh that hugs the body's front: a closed smile, with blend shape "Open"
// (index 0) turning it into a wide, cracked, gasping mouth.

#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/Mesh.h"
#include "game/heads/HeadDescription.h"

namespace Zorbit {

struct HeadBody {
    std::shared_ptr<const Engine::Mesh> mesh;
    std::shared_ptr<const Engine::Mesh> mouth;
    glm::vec3 size{1.0f};  // full width, height, depth

    // Face layout in the body's space; z values sit on the front surface.
    float eyeX = 0.2f, eyeY = 0.75f, eyeZ = 0.5f, eyeRadius = 0.14f;
    float browY = 1.0f, browZ = 0.5f;
    float mouthY = 0.4f, mouthZ = 0.55f, mouthHalfWidth = 0.15f;
    float cheekX = 0.35f, cheekY = 0.5f, cheekZ = 0.4f;
    float handX = 0.7f, handY = 0.4f;
    glm::vec2 dropHeights{0.4f, 0.9f};
    std::vector<glm::vec2> dropPlaces;  // local x, z
    float top = 1.2f;                   // highest point
};

const HeadBody& HeadBodyFor(HeadShape shape);

// The mouth's blend-shape index and the body's.
inline constexpr int kMouthOpenShape = 0;
inline constexpr int kBodyParchedShape = 0;

}  // namespace Zorbit
