#pragma once
// Primitives: procedural meshes with outward unit normals, uvs in 0..1 and white
// vertex colours. Solids are centred on the origin with y up; their front faces point
// outwards (see Mesh for the winding). Sizes are full sizes, not half sizes.
// Segment counts below a shape's minimum are raised to it.

#include <span>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

namespace Engine::Primitives {

Mesh Box(const glm::vec3& size = glm::vec3(1.0f));
// A box whose edges are rounded with `radius` (clamped to half the smallest side).
Mesh RoundedBox(const glm::vec3& size, float radius, int segments = 4);
Mesh UvSphere(float radius = 0.5f, int longitude = 24, int latitude = 16);
Mesh IcoSphere(float radius = 0.5f, int subdivisions = 2);
// Total height along y includes both hemispheres.
Mesh Capsule(float radius = 0.5f, float height = 2.0f, int segments = 16);
Mesh Cylinder(float radius = 0.5f, float height = 1.0f, int segments = 24);
// Base at y = -height/2, apex at +height/2.
Mesh Cone(float radius = 0.5f, float height = 1.0f, int segments = 24);
// Lies in the xz plane around the y axis.
Mesh Torus(float majorRadius = 0.5f, float minorRadius = 0.2f, int majorSegments = 32,
           int minorSegments = 16);
// xz plane facing +y, `subdivisions` cells per side.
Mesh Plane(const glm::vec2& size = glm::vec2(10.0f), int subdivisions = 1);
// xy plane facing -z (towards a camera that looks along +z).
Mesh Quad(const glm::vec2& size = glm::vec2(1.0f));
// A flat strip of `width` through `points`, facing `up`; v runs along the strip.
Mesh Ribbon(std::span<const glm::vec3> points, float width,
            const glm::vec3& up = glm::vec3(0.0f, 1.0f, 0.0f));
// A tube through `points` with one radius per point (the last radius repeats when
// fewer are given); `caps` closes both ends.
Mesh Tube(std::span<const glm::vec3> points, std::span<const float> radii, int segments = 12,
          bool caps = true);

}  // namespace Engine::Primitives
