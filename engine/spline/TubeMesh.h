#pragma once
// Builds a tube around a SplinePath (the hose): `rings` rings spread evenly by arc length,
// each of `sides` vertices plus a seam copy (u runs 0..1 round the ring, v = percent *
// vTiling). Ring frames are carried along by parallel transport (rotation-minimising), so
// the tube does not twist however the path bends; the first frame's up is the path's look
// rotation up for `up`.
//
// Radius at percent p = baseRadius * path.EvaluateSize(p) * SizeAt(sizeKeys, p).
// A path of length 0 gives an empty mesh. sides < 3 and rings < 2 are raised to those.

#include <vector>

#include <glm/glm.hpp>

#include "engine/spline/MeshData.h"
#include "engine/spline/SplinePath.h"

namespace Engine::TubeMesh {

struct SizeKey {
    float percent = 0.0f;
    float size = 1.0f;
};

struct Settings {
    int sides = 8;
    int rings = 16;
    float baseRadius = 0.1f;
    std::vector<SizeKey> sizeKeys;  // sorted by percent; empty means size 1 everywhere
    bool caps = false;              // flat discs closing both ends
    float vTiling = 1.0f;
    glm::vec3 up{0.0f, 1.0f, 0.0f};
};

// Linear between keys, holding the end keys' sizes outside them; 1 with no keys.
float SizeAt(const std::vector<SizeKey>& keys, float percent);

// Vertices and indices Generate produces for `settings` on a path of non-zero length.
int VertexCount(const Settings& settings);
int IndexCount(const Settings& settings);

MeshData Generate(const SplinePath& path, const Settings& settings);
// Regenerates into `mesh`, overwriting it; allocates nothing when its arrays already have
// the capacity (as after a previous call with the same sides, rings and caps).
void Generate(const SplinePath& path, const Settings& settings, MeshData& mesh);

}  // namespace Engine::TubeMesh
