#pragma once
// UIRaycaster: which graphics lie under a screen point, topmost first (UIDrawList reversed).
// A graphic is hit when it is a raycast target, its CanvasGroups block raycasts and
// Graphic::Raycast accepts the point. Transparent graphics are hit like any other.

#include <vector>

#include <glm/vec2.hpp>

namespace Engine {

class Graphic;
class Scene;

class UIRaycaster {
public:
    static std::vector<Graphic*> RaycastAll(const Scene& scene, glm::vec2 screenPoint);
    static Graphic* RaycastTop(const Scene& scene, glm::vec2 screenPoint);
};

}  // namespace Engine
