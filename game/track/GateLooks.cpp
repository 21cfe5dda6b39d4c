/*
 * Builds the set of meshes and materials that gates draw with. MakeGateLooks fills one GateLooks
 * from engine primitives, the Lit and Unlit helpers and a glow texture computed here. Lit and
 * Unlit make a new material on each call, so entries of the same colour can still be changed
 * apart.
 */
#include "game/track/GateLooks.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture.h"

namespace Zorbit {

namespace {

std::shared_ptr<Engine::Material> Lit(const glm::vec4& color) {
    auto material = std::make_shared<Engine::Material>("lit");
    material->SetColor("_BaseColor", color);
    return material;
}

std::shared_ptr<Engine::Material> Unlit(const glm::vec4& color, Engine::BlendMode blend) {
    auto material = std::make_shared<Engine::Material>("unlit");
    material->SetColor("_BaseColor", color);
    material->SetBlend(blend);
    // Flat quads would otherwise vanish when seen from behind.
    material->SetDoubleSided(true);
    return material;
}

// A soft frame of light: bright just outside a rectangle's edge, fading outwards and inwards,
// clear in the middle so the plane and the label stay plain.
std::shared_ptr<Engine::Texture> GlowTexture() {
    constexpr int kSize = 64;
    constexpr float kEdge = 0.36f;  // the rectangle's half size, in texture units (0..0.5)
    constexpr float kReach = 0.16f;
    // All channels start at 255 and only alpha is written below, so the glow's colour comes
    // entirely from the material's _BaseColor.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kSize * kSize * 4), 255);
    for (int row = 0; row < kSize; ++row) {
        for (int column = 0; column < kSize; ++column) {
            // The absolute values fold the four quarters into one, which makes the frame
            // symmetrical about the centre.
            const glm::vec2 p(std::abs((static_cast<float>(column) + 0.5f) / kSize - 0.5f),
                              std::abs((static_cast<float>(row) + 0.5f) / kSize - 0.5f));
            // The larger coordinate measures out to a square, so the frame has square corners. At
            // 0.44 it is 0.08 from the edge: glow is 0.5, its square 0.25, and alpha about 64.
            // Squaring makes the light fall off softly, and below 0.20 it is clear.
            const float fromEdge = std::abs(std::max(p.x, p.y) - kEdge);
            const float glow = glm::clamp(1.0f - fromEdge / kReach, 0.0f, 1.0f);
            pixels[static_cast<std::size_t>((row * kSize + column) * 4 + 3)] =
                static_cast<std::uint8_t>(std::lround(glow * glow * 255.0f));
        }
    }
    return std::make_shared<Engine::Texture>(kSize, kSize, std::move(pixels));
}

}  // namespace

std::shared_ptr<const GateLooks> MakeGateLooks() {
    auto looks = std::make_shared<GateLooks>();
    looks->PostMesh =
        std::make_shared<const Engine::Mesh>(Engine::Primitives::Cylinder(0.5f, 1.0f, 16));
    looks->BarMesh = std::make_shared<const Engine::Mesh>(
        Engine::Primitives::RoundedBox(glm::vec3(1.0f), 0.12f, 3));
    looks->QuadMesh = std::make_shared<const Engine::Mesh>(Engine::Primitives::Quad());
    looks->ArrowMesh =
        std::make_shared<const Engine::Mesh>(Engine::Primitives::Cone(0.5f, 1.0f, 4));

    looks->Frame = Lit({0.96f, 0.96f, 0.98f, 1.0f});
    // Red is bad on every gate, so a bad evolve field wears the bad plane's red.
    const glm::vec4 bad(1.0f, 0.16f, 0.14f, 0.55f);
    // The planes and fields are see-through at alpha 0.55. The two bad ones share a colour but not
    // a material.
    looks->PositivePlane = Unlit({0.18f, 0.55f, 1.0f, 0.55f}, Engine::BlendMode::Alpha);
    looks->NegativePlane = Unlit(bad, Engine::BlendMode::Alpha);
    looks->PositiveField = Unlit({0.20f, 0.85f, 0.45f, 0.55f}, Engine::BlendMode::Alpha);
    looks->NegativeField = Unlit(bad, Engine::BlendMode::Alpha);
    // White leaves an icon's own colours unchanged until a renderer tints its instance.
    looks->Icon = Unlit(glm::vec4(1.0f), Engine::BlendMode::Alpha);
    // Additive blending lets the halo only brighten what lies behind it.
    looks->Glow = Unlit({1.0f, 0.88f, 0.35f, 1.0f}, Engine::BlendMode::Additive);
    looks->Glow->SetTexture("_BaseMap", GlowTexture());
    looks->ArrowMaterial = Lit({1.0f, 0.82f, 0.20f, 1.0f});
    // The returned set is const, but the materials it points to are not: a change made through one
    // of these pointers shows on everything that draws with that material.
    return looks;
}

}  // namespace Zorbit
