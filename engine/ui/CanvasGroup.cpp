/*
 * Combines the group settings that apply to an object by walking from it up through its parents.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace Engine {

void CanvasGroup::SetAlpha(float alpha) {
    _alpha = std::clamp(alpha, 0.0f, 1.0f);
}

CanvasGroup::Effect CanvasGroup::Resolve(const GameObject& object) {
    Effect effect;
    // Two enabled groups with alpha 0.5 on this path give 0.25; with none, the defaults stand.
    for (const Transform* t = &object.GetTransform(); t != nullptr; t = t->GetParent()) {
        bool stop = false;
        for (const CanvasGroup* group : t->GetGameObject().GetComponents<CanvasGroup>()) {
            if (!group->IsActiveAndEnabled()) continue;
            effect.alpha *= group->_alpha;
            effect.interactable = effect.interactable && group->_interactable;
            effect.blocksRaycasts = effect.blocksRaycasts && group->_blocksRaycasts;
            // Only noted here, so that other groups on the same object still count before the walk
            // ends.
            stop = stop || group->_ignoreParentGroups;
        }
        if (stop) break;
    }
    return effect;
}

}  // namespace Engine
