#pragma once
// Sprite: what an Image or an inline text sprite shows. The UI never loads pixels; the renderer
// resolves a sprite by id (or, when the id is negative, by name) to a texture.
//
// - uvRect is the sprite's part of its texture (x, y, width, height in 0..1), for atlases.
// - size is the sprite's native size in canvas units (pixels at the reference resolution);
//   it drives preserveAspect and an Image's preferred layout size.
// - border (left, bottom, right, top) in the same units marks the fixed edges of a 9-slice.

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace Engine {

struct Sprite {
    int id = -1;
    std::string name;
    glm::vec2 size{0.0f};
    glm::vec4 border{0.0f};
    glm::vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    bool HasBorder() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }
};

}  // namespace Engine
