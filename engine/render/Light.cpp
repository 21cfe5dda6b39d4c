/*
 * Keeps enabled lights in one function-local list, ordered by when they were enabled, so the main
 * light is its front entry.
 */
#include "engine/render/Light.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace Engine {

namespace {
std::vector<Light*>& Registry() {
    static std::vector<Light*> lights;
    return lights;
}
void Forget(Light* light) {
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), light), all.end());
}
}  // namespace

Light::~Light() {
    Forget(this);
}

Light* Light::Main() {
    const auto& all = Registry();
    return all.empty() ? nullptr : all.front();
}

glm::vec3 Light::Direction() const {
    return glm::normalize(GetTransform().Forward());
}

void Light::OnEnable() {
    // Removing first keeps one entry per light; enabling A, B, then A again leaves B, A.
    Forget(this);
    Registry().push_back(this);
}

void Light::OnDisable() {
    Forget(this);
}

}  // namespace Engine
