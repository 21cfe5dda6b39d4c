/*
 * Resolves an object's layout sizes from the ILayoutElement components on it. Each size query
 * picks a getter for its axis and hands it to one shared resolver, where the highest priority with
 * an opinion wins. Nothing is cached, so a query walks the components again.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

template <class Getter>
float Property(const RectTransform& rect, Getter get) {
    int bestPriority = std::numeric_limits<int>::min();
    float best = -1.0f;
    for (ILayoutElement* element : rect.GetGameObject().GetComponents<ILayoutElement>()) {
        // An element that is not a Component has no enabled state to test, so it takes part.
        const auto* component = dynamic_cast<const Component*>(element);
        if (component && !component->IsActiveAndEnabled()) continue;
        const float value = get(*element);
        // A negative value means no opinion. Skipping it before the priority test lets a
        // lower-priority element decide.
        if (value < 0.0f) continue;
        const int priority = element->LayoutPriority();
        if (priority > bestPriority) {
            bestPriority = priority;
            best = value;
        } else if (priority == bestPriority) {
            // Ties take the larger value: 40 and 60 at the same priority give 60 in either order.
            best = std::max(best, value);
        }
    }
    // Turns the -1 left when nobody answered into 0.
    return std::max(best, 0.0f);
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return axis == 0 ? Property(rect, [](const ILayoutElement& e) { return e.MinWidth(); })
                     : Property(rect, [](const ILayoutElement& e) { return e.MinHeight(); });
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    const float preferred =
        axis == 0 ? Property(rect, [](const ILayoutElement& e) { return e.PreferredWidth(); })
                  : Property(rect, [](const ILayoutElement& e) { return e.PreferredHeight(); });
    return std::max(preferred, GetMinSize(rect, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return axis == 0 ? Property(rect, [](const ILayoutElement& e) { return e.FlexibleWidth(); })
                     : Property(rect, [](const ILayoutElement& e) { return e.FlexibleHeight(); });
}

bool LayoutUtility::IgnoresLayout(const GameObject& object) {
    for (const LayoutElement* e : object.GetComponents<LayoutElement>()) {
        if (e->IsActiveAndEnabled() && e->IgnoreLayout()) return true;
    }
    return false;
}

}  // namespace Engine
