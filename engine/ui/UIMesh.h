#pragma once
// UIMesh: triangles of a graphic in its RectTransform's local space (canvas units, y up), with
// texture coordinates into the sprite's texture. Colour is uniform per graphic
// (Graphic::FinalColor), so vertices carry none. Map positions to the screen with the
// RectTransform's LocalToWorldMatrix (or GetWorldCorners for plain quads).

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

namespace Engine {

struct UIVertex {
    glm::vec2 position{0.0f};
    glm::vec2 uv{0.0f};
};

struct UIMesh {
    std::vector<UIVertex> vertices;
    std::vector<std::uint16_t> indices;  // triangles, counter-clockwise seen from the screen

    void AddQuad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax);
    void AddTriangle(UIVertex a, UIVertex b, UIVertex c);
    void Clear() {
        vertices.clear();
        indices.clear();
    }
    // Sum of the triangles' areas (tests and sanity checks).
    float Area() const;
};

}  // namespace Engine
