#pragma once
// TrackTemplates: the templates of the track's sand walls, sand towers, obstacles, coins, coin
// flasks and chests. Meshes and materials are made once per process and shared by every
// instance.
//
// Colliders: what the water sprays (a wall segment, a tower, a flask) sits on
// GameLayers::Shootable, next to its WaterShootable; what the runner's trigger body meets (a
// coin, a wall segment's SandWallTrigger) is a trigger on the default layer.
// - SandWallTemplate: a wall `width` wide across the track (x), of `segments` equal segments
//   ("Segment i": its shootable box and, as its child "Block", its blocking volume); the mesh
//   washes each segment away through its own blend shape.
// - SandTowerTemplate: a sand mound holding a chest (ChestTemplate) of look `chestNumber`.
// - ChestTemplate: looks "Wood", "Iron" and "Gold" (inactive until InitChest), each with a
//   hinged lid that the "Open" trigger swings up (a tween of the lid's hinge).
// - CoinTemplate: a spinning coin with its trigger sphere.
// - CoinFlaskTemplate: a glass flask needing `max` water that releases `coins` coins.
// - ObstacleTemplate: a block of `size` for the final track, made with zero scale; its start
//   size is `size`'s scale 1.

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Template.h"

namespace Zorbit {

struct SandWallShape {
    int Segments = 3;
    float Width = 7.0f;
    float Height = 2.4f;
    float Depth = 1.0f;
};

Engine::Template SandWallTemplate(const SandWallShape& shape);
Engine::Template SandTowerTemplate(int chestNumber);
const Engine::Template& ChestTemplate();
const Engine::Template& CoinTemplate();
Engine::Template CoinFlaskTemplate(int max, int coins);
Engine::Template ObstacleTemplate(const glm::vec3& size, const glm::vec4& color);

}  // namespace Zorbit
