/*
 * Finds the graphics under a screen point by walking the draw list from its end, so the one drawn
 * last is tested first. Both queries collect a new list on each call and share the Hits test.
 */
#include "engine/ui/UIRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIDrawList.h"

namespace Engine {

namespace {

// Graphic::Raycast runs only for graphics that pass the target flag and the canvas group check.
bool Hits(const Graphic& g, glm::vec2 p) {
    return g.RaycastTarget() && CanvasGroup::Resolve(g.GetGameObject()).blocksRaycasts &&
           g.Raycast(p);
}

}  // namespace

std::vector<Graphic*> UIRaycaster::RaycastAll(const Scene& scene, glm::vec2 screenPoint) {
    const std::vector<UIDrawItem> items = UIDrawList::Collect(scene);
    std::vector<Graphic*> hits;
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (Hits(*it->graphic, screenPoint)) hits.push_back(it->graphic);
    }
    return hits;
}

Graphic* UIRaycaster::RaycastTop(const Scene& scene, glm::vec2 screenPoint) {
    const std::vector<UIDrawItem> items = UIDrawList::Collect(scene);
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        // Stops at the first hit, which is the entry RaycastAll would list first.
        if (Hits(*it->graphic, screenPoint)) return it->graphic;
    }
    return nullptr;
}

}  // namespace Engine
