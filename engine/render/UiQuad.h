#pragma once
// UiQuad: one screen-space rectangle for UI and text, in pixels from the bottom-left
// of the frame (y up). Quads are drawn in submission order over the 3D scene with
// alpha blending. Quads of one texture share a draw call, and a quad moves into an earlier
// draw of its texture only past quads it does not cover, so the picture is that of the
// submission order (quads without a texture fit any draw).
//
// - `texture` null draws the colour alone; `uv` is (u0, v0, u1, v1) into the texture.
// - `cornerRadius` (pixels) rounds the corners with an anti-aliased edge.
// - `slice` (pixels: left, bottom, right, top) 9-slices the texture: borders keep
//   their size and `sliceUv` (same order, in uv units) says where they are in it.
// - `fill` 0..1 reveals the quad partially along `fillMethod`.
// - `dissolve` 0..1 eats the quad away with noise, leaving a glowing `dissolveEdge`.

#include <glm/glm.hpp>

namespace Engine {

class Texture;

enum class FillMethod { Horizontal = 0, Vertical = 1, Radial = 2 };

struct UiQuad {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    glm::vec4 uv{0.0f, 0.0f, 1.0f, 1.0f};
    glm::vec4 color{1.0f};
    const Texture* texture = nullptr;
    float cornerRadius = 0.0f;
    glm::vec4 slice{0.0f};
    glm::vec4 sliceUv{0.0f};
    float fill = 1.0f;
    FillMethod fillMethod = FillMethod::Horizontal;
    float dissolve = 0.0f;
    glm::vec4 dissolveEdge{1.0f, 0.8f, 0.3f, 1.0f};
};

}  // namespace Engine
