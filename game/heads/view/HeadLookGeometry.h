#pragma once
// HeadLookGeometry: the mesh helpers the head looks are built from — a sphere reshaped by a
// height profile, a ray cast against a mesh (to sit face parts on a body's surface), smooth
// normals across seams, and triangles wound to face a chosen side.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <glm/vec3.hpp>

#include "engine/render/Mesh.h"

namespace Zorbit::HeadLookGeometry {

// Width and depth multipliers of a profiled sphere at a normalised height (-1 bottom, 1 top).
struct ProfileScale {
    float width = 1.0f;
    float depth = 1.0f;
};
using Profile = std::function<ProfileScale(float normalisedHeight)>;

// A sphere of full size `size` whose horizontal slices are scaled by `profile`, standing on
// y = 0 (its lowest point), with smooth normals.
Engine::Mesh ProfiledSphere(const glm::vec3& size, const Profile& profile, int longitude = 32,
                            int latitude = 24);

// Distance along the unit `direction` from `origin` to the nearest front or back face of
// `mesh`, if the ray meets it.
std::optional<float> Raycast(const Engine::Mesh& mesh, const glm::vec3& origin,
                             const glm::vec3& direction);

// The z of the mesh's surface seen from +z at (x, y); `fallback` when the ray misses.
float FrontSurfaceZ(const Engine::Mesh& mesh, float x, float y, float fallback = 0.0f);

// Recomputes normals and gives vertices at the same position (uv seams) one shared normal.
void SmoothNormals(Engine::Mesh& mesh);

// Appends triangle (a, b, c) wound so that its front faces `outwards`.
void AddTriangleFacing(Engine::Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c,
                       const glm::vec3& outwards);

// The mesh made by `make`, made once per `key` for the process and shared read-only.
std::shared_ptr<const Engine::Mesh> Cached(const std::string& key,
                                           const std::function<Engine::Mesh()>& make);

}  // namespace Zorbit::HeadLookGeometry
