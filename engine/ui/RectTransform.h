#pragma once
// RectTransform: the rectangle of a UI object, laid out inside its parent's RectTransform.
// A component on the same object as the Transform; it drives that Transform's local x/y.
//
// Contract:
// - Size = parentSize * (anchorMax - anchorMin) + sizeDelta. The pivot (0..1 of the own rect)
//   sits at the anchor reference point (the anchors' box at the pivot's fraction) plus
//   anchoredPosition. An object without a parent RectTransform lays out in an empty rect at
//   its parent's origin; a root Canvas overrides its own values to cover the screen.
// - GetRect() is local: its origin is the pivot. Local scale and rotation of the Transform (and
//   of every ancestor) apply to world values; they never change the layout size.
// - World space for UI is screen pixels with the origin at the bottom-left and y up. World
//   corners are bottom-left, top-left, top-right, bottom-right.
// - Values are brought up to date on every read (parents first), so a change anywhere up the
//   chain is seen at once. Moving the Transform directly (a tween, SetParent keeping the world
//   position) is taken into anchoredPosition on the next read.

#include <array>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace Engine {

class Canvas;

class RectTransform : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    glm::vec2 AnchorMin() const;
    void SetAnchorMin(glm::vec2 value);
    glm::vec2 AnchorMax() const;
    void SetAnchorMax(glm::vec2 value);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    glm::vec2 Pivot() const;
    void SetPivot(glm::vec2 value);
    glm::vec2 AnchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 value);
    glm::vec2 SizeDelta() const;
    void SetSizeDelta(glm::vec2 value);
    // Makes the size along `axis` equal `size` under the current anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to the parent's full rect, with no margin.
    void Stretch();

    Rect GetRect() const;
    std::array<glm::vec3, 4> GetWorldCorners() const;
    // Axis-aligned box around the world corners, in screen pixels.
    Rect ScreenRect() const;
    // The screen point in this rect's local space (z ignored); false if the rect is edge-on.
    bool ScreenToLocalPoint(glm::vec2 screenPoint, glm::vec2& localPoint) const;
    bool ContainsScreenPoint(glm::vec2 screenPoint) const;

    // The RectTransform of the parent object, if it has one.
    RectTransform* ParentRect() const;

private:
    friend class Canvas;

    // Parents first: takes outside moves of the Transform, recomputes the rect, writes the
    // Transform's local x/y when they differ.
    void Sync() const;
    void Adopt() const;
    void Write() const;

    mutable glm::vec2 _anchorMin{0.5f};
    mutable glm::vec2 _anchorMax{0.5f};
    mutable glm::vec2 _pivot{0.5f};
    mutable glm::vec2 _anchoredPosition{0.0f};
    mutable glm::vec2 _sizeDelta{100.0f};
    mutable Rect _rect;
    mutable glm::vec2 _writtenLocal{0.0f};
    mutable bool _hasWritten = false;
};

}  // namespace Engine
