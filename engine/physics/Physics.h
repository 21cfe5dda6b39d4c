#pragma once
// Physics: scene queries against every active-and-enabled collider (see Collider.h).
//
// Contract shared by all queries:
// - A collider takes part when its layer's bit is set in `layerMask` and, if it is a trigger,
//   when `includeTriggers` is true.
// - Segments and rays report the entry point nearest their start; one that starts inside a
//   collider hits it at distance 0 (see RaycastHit.h for the normal). Rays need a non-zero
//   direction (normalised here); a zero direction or negative maxDistance hits nothing.
// - Equal distances keep the order in which the colliders were enabled.
// - The *All and OverlapSphere forms that take a vector clear it, fill it and return the count;
//   they allocate only when the vector must grow, so callers on a hot path keep one buffer.
// Queries call no user code and may run from any callback.

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

namespace Engine {

class Collider;

class Physics {
public:
    static constexpr std::uint32_t kAllLayers = LayerMask::kEverything;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    static std::optional<RaycastHit> Linecast(const glm::vec3& start, const glm::vec3& end,
                                              std::uint32_t layerMask = kAllLayers,
                                              bool includeTriggers = false);
    static std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                             float maxDistance = kInfinity,
                                             std::uint32_t layerMask = kAllLayers,
                                             bool includeTriggers = false);

    // Every collider the segment / ray meets, nearest first, one hit per collider.
    static std::vector<RaycastHit> LinecastAll(const glm::vec3& start, const glm::vec3& end,
                                               std::uint32_t layerMask = kAllLayers,
                                               bool includeTriggers = false);
    static int LinecastAll(const glm::vec3& start, const glm::vec3& end,
                           std::vector<RaycastHit>& results, std::uint32_t layerMask = kAllLayers,
                           bool includeTriggers = false);
    static std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                              float maxDistance = kInfinity,
                                              std::uint32_t layerMask = kAllLayers,
                                              bool includeTriggers = false);
    static int RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                          std::vector<RaycastHit>& results, std::uint32_t layerMask = kAllLayers,
                          bool includeTriggers = false);

    // Colliders touching the sphere, in enable order.
    static std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius,
                                                std::uint32_t layerMask = kAllLayers,
                                                bool includeTriggers = false);
    static int OverlapSphere(const glm::vec3& center, float radius, std::vector<Collider*>& results,
                             std::uint32_t layerMask = kAllLayers, bool includeTriggers = false);
};

}  // namespace Engine
