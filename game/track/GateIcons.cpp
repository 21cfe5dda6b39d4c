/*
 * Draws the gate icons pixel by pixel from signed distance functions. Shapes() is the one table of
 * names and shapes: Names lists its keys, and Make looks a name up there and passes the shape to
 * Draw. Each shape joins Segment, Circle and Triangle parts with Union, and Draw turns the
 * resulting distance into colour and alpha. A new icon needs only a new table entry.
 */
#include "game/track/GateIcons.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include <glm/glm.hpp>

#include "engine/render/Texture.h"

namespace Zorbit::GateIcons {

namespace {

// A shape as a signed distance in pixels (negative inside) at a point of the icon, y up, the
// icon's centre at the origin and its edges at +-32.
using Shape = std::function<float(glm::vec2)>;

constexpr float kRim = 3.5f;  // pixels of dark rim around every symbol
const glm::vec3 kFill(1.0f);
const glm::vec3 kRimColor(0.10f, 0.12f, 0.20f);

// Distance to a line with round ends: p is projected onto a-b, t is clamped to the ends, and the
// radius is taken off. For a (0,-24), b (0,8), radius 5 and p (8,0), t is 0.75, the nearest point
// (0,0) and the result 3. The points a and b must differ, or the division is by zero.
float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float radius) {
    const glm::vec2 ab = b - a;
    const float t = glm::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + ab * t)) - radius;
}

float Circle(glm::vec2 p, glm::vec2 centre, float radius) {
    return glm::length(p - centre) - radius;
}

// A convex triangle given counter-clockwise: the largest of the three edge distances inside,
// the distance to the nearest edge outside (exact enough for a few pixels of rim).
float Triangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    const glm::vec2 corners[] = {a, b, c};
    float inside = -1e9f;
    float outside = 1e9f;
    for (int i = 0; i < 3; ++i) {
        const glm::vec2 from = corners[i];
        const glm::vec2 to = corners[(i + 1) % 3];
        const glm::vec2 edge = glm::normalize(to - from);
        // For the edge from (-15,6) to (15,6) this gives (0,-1), pointing away from a third corner
        // above it. Clockwise corners would turn the normals inwards and spoil the inside test.
        const glm::vec2 normal(edge.y, -edge.x);  // outward for a counter-clockwise triangle
        inside = std::max(inside, glm::dot(p - from, normal));
        outside = std::min(outside, Segment(p, from, to, 0.0f));
    }
    // The largest edge distance is positive as soon as p is beyond one edge. Past a corner it
    // would be too small, so the distance to the edges themselves is returned there.
    return inside <= 0.0f ? inside : outside;
}

// A point is inside the joined shape when it is inside either part, so the smaller distance
// decides.
float Union(float a, float b) {
    return std::min(a, b);
}

const std::vector<std::pair<std::string, Shape>>& Shapes() {
    static const std::vector<std::pair<std::string, Shape>> shapes = {
        {"range",
         [](glm::vec2 p) {
             // The shaft's round end reaches y = 13, well inside the head that starts at y = 6, so
             // no rim shows between them.
             return Union(Segment(p, {0, -24}, {0, 8}, 5.0f),
                          Triangle(p, {-15, 6}, {15, 6}, {0, 26}));
         }},
        {"spread",
         [](glm::vec2 p) {
             const glm::vec2 origin(0, -22);
             float d = Segment(p, origin, {0, 24}, 4.0f);
             d = Union(d, Segment(p, origin, {-20, 18}, 4.0f));
             d = Union(d, Segment(p, origin, {20, 18}, 4.0f));
             return Union(d, Circle(p, origin, 6.0f));
         }},
        {"rate",
         [](glm::vec2 p) {
             float d =
                 Union(Segment(p, {-22, 16}, {-4, 0}, 4.5f), Segment(p, {-4, 0}, {-22, -16}, 4.5f));
             d = Union(d, Segment(p, {2, 16}, {20, 0}, 4.5f));
             return Union(d, Segment(p, {20, 0}, {2, -16}, 4.5f));
         }},
        {"water",
         [](glm::vec2 p) {
             // At y = -2 the circle is about 14.8 wide to each side, so the triangle's base
             // corners at 14.5 stay just inside it and the outline has no step.
             return Union(Circle(p, {0, -8}, 16.0f),
                          Triangle(p, {-14.5f, -2}, {14.5f, -2}, {0, 26}));
         }},
        {"evolve",
         [](glm::vec2 p) {
             float d =
                 Union(Segment(p, {-18, -2}, {0, 14}, 4.5f), Segment(p, {0, 14}, {18, -2}, 4.5f));
             d = Union(d, Segment(p, {-18, -20}, {0, -4}, 4.5f));
             return Union(d, Segment(p, {0, -4}, {18, -20}, 4.5f));
         }},
        {"coin",
         [](glm::vec2 p) {
             // Taking the absolute value turns the disc into a band 4 pixels to each side of
             // radius 20, from 16 to 24. With the rim it ends at 27.5, within the icon's 32.
             const float ring = std::abs(Circle(p, {0, 0}, 20.0f)) - 4.0f;
             return Union(ring, Segment(p, {0, -10}, {0, 10}, 3.5f));
         }},
    };
    return shapes;
}

std::shared_ptr<Engine::Texture> Draw(const Shape& shape) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kSize * kSize * 4));
    const float half = kSize * 0.5f;
    for (int row = 0; row < kSize; ++row) {
        for (int column = 0; column < kSize; ++column) {
            // Rows run from the top down; the shapes have y up.
            const glm::vec2 p(static_cast<float>(column) + 0.5f - half,
                              half - (static_cast<float>(row) + 0.5f));
            const float d = shape(p);
            // Both ramps are one pixel wide to smooth the edges. At d = 0 the fill is half white;
            // at d = 2 fill is 0 and cover 1, which gives solid rim; from d = 4 outwards the pixel
            // is clear.
            const float fill = glm::clamp(0.5f - d, 0.0f, 1.0f);
            const float cover = glm::clamp(0.5f - (d - kRim), 0.0f, 1.0f);
            // Clear pixels keep the rim colour too, so texture filtering at the border does not
            // blend in a foreign colour.
            const glm::vec3 colour = glm::mix(kRimColor, kFill, fill);
            const std::size_t at = static_cast<std::size_t>((row * kSize + column) * 4);
            pixels[at + 0] = static_cast<std::uint8_t>(std::lround(colour.r * 255.0f));
            pixels[at + 1] = static_cast<std::uint8_t>(std::lround(colour.g * 255.0f));
            pixels[at + 2] = static_cast<std::uint8_t>(std::lround(colour.b * 255.0f));
            pixels[at + 3] = static_cast<std::uint8_t>(std::lround(cover * 255.0f));
        }
    }
    return std::make_shared<Engine::Texture>(kSize, kSize, std::move(pixels));
}

}  // namespace

const std::vector<std::string>& Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const auto& [name, ignored] : Shapes()) list.push_back(name);
        return list;
    }();
    return names;
}

std::shared_ptr<Engine::Texture> Make(std::string_view name) {
    for (const auto& [known, shape] : Shapes()) {
        if (known == name) return Draw(shape);
    }
    return nullptr;
}

}  // namespace Zorbit::GateIcons
