/*
 * Computes a graphic's draw colour, looks up its rect and canvas, and asks for a layout rebuild
 * when it is enabled or disabled. Awake calls GetRectTransform for its side effect of adding a
 * missing RectTransform, so later lookups normally just find it.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

glm::vec4 Graphic::FinalColor() const {
    glm::vec4 c = _color * _tint;
    // Groups scale alpha only: colour alpha 0.8, tint alpha 0.5 and group alpha 0.5 give 0.2.
    c.a *= CanvasGroup::Resolve(GetGameObject()).alpha;
    return c;
}

RectTransform& Graphic::GetRectTransform() const {
    if (auto* rect = GetGameObject().GetComponent<RectTransform>()) return *rect;
    return GetGameObject().AddComponent<RectTransform>();
}

Canvas* Graphic::GetCanvas() const {
    return GetGameObject().GetComponentInParent<Canvas>();
}

bool Graphic::Raycast(glm::vec2 screenPoint) const {
    return GetRectTransform().ContainsScreenPoint(screenPoint);
}

void Graphic::Awake() {
    GetRectTransform();
}

void Graphic::OnEnable() {
    SetLayoutDirty();
}

void Graphic::OnDisable() {
    SetLayoutDirty();
}

void Graphic::SetLayoutDirty() {
    // No RectTransform is added here: this also runs while the object is being destroyed.
    if (auto* rect = GetGameObject().GetComponent<RectTransform>()) {
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
}

}  // namespace Engine
