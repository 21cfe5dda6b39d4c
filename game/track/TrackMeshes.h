#pragma once
// TrackMeshes: the procedural meshes of the track's sand, chests, coins and flasks.
//
// Sand is built from lumps (small rounded blocks with jittered sizes and sandy vertex colours).
// Its blend shapes wash it away: at weight 100 every lump of the shape has sunk to the ground,
// flattened and spread outwards, higher lumps falling furthest, so the sand crumbles into a low
// pile; in between the lumps are on their way down.
// - SandWallMesh: `segments` equal parts side by side along x, centred on x = 0, standing on
//   y = 0, `depth` deep along z; blend shape i washes segment i only.
// - SandTowerMesh: a round mound of rings of lumps around an empty core (the chest's room),
//   standing on y = 0; blend shape 0 washes all of it down and out.
// Meshes are deterministic: the same arguments give the same mesh.

#include <glm/vec3.hpp>

#include "engine/render/Mesh.h"

namespace Zorbit::TrackMeshes {

Engine::Mesh SandWallMesh(int segments, float width, float height, float depth);
Engine::Mesh SandTowerMesh(float radius, float height);
// A coin standing up, facing -z: a thick disc with a raised face.
Engine::Mesh CoinMesh(float radius);

}  // namespace Zorbit::TrackMeshes
