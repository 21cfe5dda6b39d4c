/*
 * Stores layout size overrides and, when one really changes, asks LayoutRebuilder to lay out the
 * tree around this object again.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void LayoutElement::SetIgnoreLayout(bool value) {
    if (_ignoreLayout == value) return;
    _ignoreLayout = value;
    SetDirty();
}

void LayoutElement::SetMinWidth(float value) {
    Assign(_minWidth, value);
}
void LayoutElement::SetMinHeight(float value) {
    Assign(_minHeight, value);
}
void LayoutElement::SetPreferredWidth(float value) {
    Assign(_preferredWidth, value);
}
void LayoutElement::SetPreferredHeight(float value) {
    Assign(_preferredHeight, value);
}
void LayoutElement::SetFlexibleWidth(float value) {
    Assign(_flexibleWidth, value);
}
void LayoutElement::SetFlexibleHeight(float value) {
    Assign(_flexibleHeight, value);
}

// Setting the value a field already holds marks nothing, so callers may repeat a setter every
// frame without causing rebuilds.
void LayoutElement::Assign(float& field, float value) {
    if (field == value) return;
    field = value;
    SetDirty();
}

void LayoutElement::SetDirty() {
    // An object without a RectTransform has no place in the layout, so there is nothing to mark.
    if (auto* rect = GetGameObject().GetComponent<RectTransform>()) {
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
}

}  // namespace Engine
