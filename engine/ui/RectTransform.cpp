/*
 * Turns anchors, pivot, anchored position and size delta into a local rect and a Transform
 * position. Reads pass through Sync, which first takes in outside moves of the Transform and then
 * recomputes; asking the parent for its rect repeats this up the chain. Setters take in such moves
 * before changing a field and sync afterwards. The results live in mutable fields, so const reads
 * can refresh them.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include <glm/common.hpp>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace Engine {

glm::vec2 RectTransform::AnchorMin() const {
    Sync();
    return _anchorMin;
}
glm::vec2 RectTransform::AnchorMax() const {
    Sync();
    return _anchorMax;
}
glm::vec2 RectTransform::Pivot() const {
    Sync();
    return _pivot;
}
glm::vec2 RectTransform::AnchoredPosition() const {
    Sync();
    return _anchoredPosition;
}
glm::vec2 RectTransform::SizeDelta() const {
    Sync();
    return _sizeDelta;
}

void RectTransform::SetAnchorMin(glm::vec2 value) {
    Adopt();
    _anchorMin = value;
    Sync();
}
void RectTransform::SetAnchorMax(glm::vec2 value) {
    Adopt();
    _anchorMax = value;
    Sync();
}
void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    Adopt();
    _anchorMin = min;
    _anchorMax = max;
    Sync();
}
void RectTransform::SetPivot(glm::vec2 value) {
    Adopt();
    _pivot = value;
    Sync();
}
void RectTransform::SetAnchoredPosition(glm::vec2 value) {
    Adopt();
    _anchoredPosition = value;
    Sync();
}
void RectTransform::SetSizeDelta(glm::vec2 value) {
    Adopt();
    _sizeDelta = value;
    Sync();
}

// Solves the size formula for the size delta. With a parent 200 wide, anchors at 0.25 and 0.75 and
// a wanted size of 150, the delta is 150 - 200 * 0.5 = 50. Without a parent rect the delta is the
// size itself.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    const RectTransform* parent = ParentRect();
    const float parentSize = parent ? parent->GetRect().size[i] : 0.0f;
    Adopt();
    _sizeDelta[i] = size - parentSize * (_anchorMax[i] - _anchorMin[i]);
    Sync();
}

void RectTransform::Stretch() {
    Adopt();
    _anchorMin = glm::vec2(0.0f);
    _anchorMax = glm::vec2(1.0f);
    _anchoredPosition = glm::vec2(0.0f);
    _sizeDelta = glm::vec2(0.0f);
    Sync();
}

Rect RectTransform::GetRect() const {
    Sync();
    return _rect;
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    Sync();
    // Must follow Sync, which may have just moved the Transform.
    const glm::mat4& m = GetTransform().LocalToWorldMatrix();
    const glm::vec2 lo = _rect.Min();
    const glm::vec2 hi = _rect.Max();
    const glm::vec2 local[4] = {{lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}};
    std::array<glm::vec3, 4> corners;
    for (int i = 0; i < 4; ++i) corners[i] = glm::vec3(m * glm::vec4(local[i], 0.0f, 1.0f));
    return corners;
}

// Takes the minimum and maximum over all corners because rotation or negative scale can make any
// of them the lowest or highest.
Rect RectTransform::ScreenRect() const {
    const auto corners = GetWorldCorners();
    glm::vec2 lo(corners[0]);
    glm::vec2 hi(corners[0]);
    for (const auto& c : corners) {
        lo = glm::min(lo, glm::vec2(c));
        hi = glm::max(hi, glm::vec2(c));
    }
    return {lo, hi - lo};
}

bool RectTransform::ScreenToLocalPoint(glm::vec2 screenPoint, glm::vec2& localPoint) const {
    Sync();
    // The rect lies in its local z = 0 plane. Solve for the local x/y whose world point has the
    // screen x/y: two equations from the matrix's x/y rows, z dropped (the UI is flat).
    const glm::mat4& m = GetTransform().LocalToWorldMatrix();
    // glm indexes by column first, so a and b are the factors of local x and y in world x, and c
    // and d those in world y. The inverse of this 2x2 matrix gives the local point.
    const float a = m[0][0], b = m[1][0], c = m[0][1], d = m[1][1];
    const float det = a * d - b * c;
    // A zero scale or an edge-on rotation flattens the rect to a line, so no unique point exists;
    // localPoint is left untouched.
    if (std::abs(det) < 1e-12f) return false;
    const float rx = screenPoint.x - m[3][0];
    const float ry = screenPoint.y - m[3][1];
    localPoint = {(d * rx - b * ry) / det, (a * ry - c * rx) / det};
    return true;
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screenPoint) const {
    glm::vec2 local;
    return ScreenToLocalPoint(screenPoint, local) && GetRect().Contains(local);
}

RectTransform* RectTransform::ParentRect() const {
    const Transform* parent = GetTransform().GetParent();
    return parent ? parent->GetGameObject().GetComponent<RectTransform>() : nullptr;
}

// Compares the Transform with the position last written and credits the difference to the anchored
// position: written x 10, found x 15, adds 5. Recording the found position keeps a second call
// from adding it again. The first call has no earlier write to compare with, so it adds nothing.
void RectTransform::Adopt() const {
    const glm::vec2 local(GetTransform().LocalPosition());
    if (_hasWritten && local != _writtenLocal) _anchoredPosition += local - _writtenLocal;
    _writtenLocal = local;
    _hasWritten = true;
}

void RectTransform::Sync() const {
    Adopt();
    Write();
}

void RectTransform::Write() const {
    const RectTransform* parent = ParentRect();
    Rect parentRect;
    if (parent) {
        parentRect = parent->GetRect();
    } else if (const Canvas* canvas = GetGameObject().GetComponent<Canvas>()) {
        // Runs before the size is computed so that values the canvas sets count in this pass. The
        // parent rect stays empty here.
        canvas->DriveRootRect(*this);
    }
    // A parent 400 wide, anchors 0 to 1 and a delta of -20 give 380; with pivot 0.5 the rect runs
    // from -190 to 190.
    const glm::vec2 size = parentRect.size * (_anchorMax - _anchorMin) + _sizeDelta;
    _rect = {-_pivot * size, size};
    // Measured in the parent's local space, whose origin is the parent's pivot, hence the start at
    // parentRect.Min().
    const glm::vec2 reference =
        parentRect.Min() + parentRect.size * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
    const glm::vec2 desired = reference + _anchoredPosition;
    Transform& t = GetTransform();
    if (glm::vec2(t.LocalPosition()) != desired) {
        // Keeps z, which layout does not control.
        t.SetLocalPosition({desired, t.LocalPosition().z});
    }
    _writtenLocal = desired;
}

}  // namespace Engine
