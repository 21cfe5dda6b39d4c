#pragma once
// GateLooks: the meshes and materials all gates share, and the look's fixed measures. Meshes
// are unit sized and scaled by the objects that draw them, so one set serves every width.
// Read by the gate templates; made once per GateViewAssets.

#include <memory>

#include <glm/vec4.hpp>

namespace Engine {
class Material;
class Mesh;
}  // namespace Engine

namespace Zorbit {

namespace GateGeometry {
inline constexpr float kHeight = 2.8f;  // ground to the top bar
inline constexpr float kDepth = 0.6f;   // of the trigger volume, along the track
inline constexpr float kPostRadius = 0.12f;
inline constexpr float kLabelHeight = 1.55f;  // centre of the label above the ground
inline constexpr float kIconHeight = 2.3f;    // centre of the icon
inline constexpr float kIconSize = 0.75f;
inline constexpr float kLabelSize = 0.95f;  // font size (world units per em) at most
}  // namespace GateGeometry

struct GateLooks {
    std::shared_ptr<const Engine::Mesh> PostMesh;   // cylinder, diameter 1, height 1
    std::shared_ptr<const Engine::Mesh> BarMesh;    // rounded box, 1 x 1 x 1
    std::shared_ptr<const Engine::Mesh> QuadMesh;   // 1 x 1, facing -z
    std::shared_ptr<const Engine::Mesh> ArrowMesh;  // cone, base diameter 1, height 1, apex up

    std::shared_ptr<Engine::Material> Frame;
    std::shared_ptr<Engine::Material> PositivePlane;
    std::shared_ptr<Engine::Material> NegativePlane;
    std::shared_ptr<Engine::Material> PositiveField;  // the evolve gate's field
    std::shared_ptr<Engine::Material> NegativeField;
    std::shared_ptr<Engine::Material> Icon;  // each icon renderer takes its own instance
    std::shared_ptr<Engine::Material> Glow;  // the best gate's halo
    std::shared_ptr<Engine::Material> ArrowMaterial;

    glm::vec4 LabelColor{1.0f};
    glm::vec4 LabelShadowColor{0.05f, 0.07f, 0.16f, 0.85f};
};

std::shared_ptr<const GateLooks> MakeGateLooks();

}  // namespace Zorbit
