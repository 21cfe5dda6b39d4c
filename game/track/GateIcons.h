#pragma once
// GateIcons: the small pictures on the gates, drawn at start-up (the game ships no image
// files). Each is a white symbol with a dark rim on a clear ground, 64 x 64, so a material's
// _BaseColor tints it and it stays readable on a blue or a red plane.
//
// Names: "range" (a long arrow ahead), "spread" (a fan of three rays), "rate" (two chevrons,
// fast forward), "water" (a drop), "evolve" (two stacked up-arrows), "coin" (a coin).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Texture;
}

namespace Zorbit::GateIcons {

inline constexpr int kSize = 64;

const std::vector<std::string>& Names();
// A new texture of the named icon; null for a name not in Names().
std::shared_ptr<Engine::Texture> Make(std::string_view name);

}  // namespace Zorbit::GateIcons
