#pragma once
// Graphic: the base of everything a canvas draws (Image, Text). It needs a RectTransform on its
// object and adds one when there is none.
//
// Contract:
// - Drawn (and hit) while active and enabled, under an active-and-enabled Canvas; see UIDrawList
//   for the order.
// - FinalColor() is what the drawer uses: colour times the transition tint (set by a
//   Selectable), with alpha also times the CanvasGroups' alpha.
// - Raycast(p) is true for a screen point inside the rect (rotation and scale included); it
//   does not look at raycastTarget or groups, which the raycaster checks.
// - Changes that alter a graphic's preferred size ask the layout to rebuild (SetLayoutDirty).

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace Engine {

class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    const glm::vec4& Color() const { return _color; }
    void SetColor(const glm::vec4& color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }
    const glm::vec4& TransitionTint() const { return _tint; }
    void SetTransitionTint(const glm::vec4& tint) { _tint = tint; }

    glm::vec4 FinalColor() const;
    RectTransform& GetRectTransform() const;
    // The nearest Canvas on this object or above (active ones only); nullptr if none.
    Canvas* GetCanvas() const;

    virtual bool Raycast(glm::vec2 screenPoint) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Marks the layout around this graphic for rebuild.
    void SetLayoutDirty();

private:
    glm::vec4 _color{1.0f};
    glm::vec4 _tint{1.0f};
    bool _raycastTarget = true;
};

}  // namespace Engine
