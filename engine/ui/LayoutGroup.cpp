/*
 * Supplies what concrete layout groups share: choosing the children, storing the group's own
 * totals, positioning a child and noticing changes. A derived group gathers RectChildren, reports
 * its totals through SetLayoutInputForAxis, and later places each child with GetStartOffset and
 * SetChildAlongAxis. Changes that go through no setter are caught by LateUpdate, which compares a
 * hash with the one last remembered.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void LayoutGroup::SetPadding(const RectOffset& padding) {
    Assign(_padding, padding);
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
    Assign(_childAlignment, alignment);
}

void LayoutGroup::SetDirty() {
    if (auto* rect = GetGameObject().GetComponent<RectTransform>()) {
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
}

void LayoutGroup::OnEnable() {
    // Remembering the current state first keeps the next LateUpdate from marking the layout again
    // for a state this call already covers.
    RememberSignature();
    SetDirty();
}

void LayoutGroup::LateUpdate() {
    const std::uint64_t signature = Signature();
    if (signature == _signature) return;
    _signature = signature;
    SetDirty();
}

std::uint64_t LayoutGroup::Signature() const {
    // FNV-1a over the own size and the children taking part: cheap enough to check every frame.
    std::uint64_t h = 14695981039346656037ull;
    const auto mix = [&h](std::uint64_t v) {
        h ^= v;
        h *= 1099511628211ull;
    };
    const glm::vec2 size = Rect().GetRect().size;
    // Sizes are hashed in steps of 1/64 unit, so tinier jitter rarely triggers a rebuild. Each mix
    // depends on the hash so far, so reordering children changes the result too.
    mix(static_cast<std::uint64_t>(static_cast<std::int64_t>(size.x * 64.0f)));
    mix(static_cast<std::uint64_t>(static_cast<std::int64_t>(size.y * 64.0f)));
    for (const RectTransform* child : RectChildren()) {
        mix(static_cast<std::uint64_t>(child->GetInstanceID()));
    }
    return h;
}

RectTransform& LayoutGroup::Rect() const {
    if (auto* rect = GetGameObject().GetComponent<RectTransform>()) return *rect;
    return GetGameObject().AddComponent<RectTransform>();
}

std::vector<RectTransform*> LayoutGroup::RectChildren() const {
    std::vector<RectTransform*> children;
    const Transform& t = GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        GameObject& child = t.GetChild(i).GetGameObject();
        if (!child.ActiveInHierarchy() || child.IsDestroyQueued()) continue;
        auto* rect = child.GetComponent<RectTransform>();
        if (!rect || LayoutUtility::IgnoresLayout(child)) continue;
        children.push_back(rect);
    }
    return children;
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    _totalMin[axis] = min;
    _totalPreferred[axis] = preferred;
    _totalFlexible[axis] = flexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    return axis == 0 ? HorizontalFraction(_childAlignment)
                     : VerticalFractionFromTop(_childAlignment);
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float padding = axis == 0 ? _padding.Horizontal() : _padding.Vertical();
    const float available = Rect().GetRect().size[axis];
    // With a width of 200, padding of 10 on both sides and content of 100, the surplus is 80, and
    // centred content starts at 10 + 40 = 50. Content that is too large makes the surplus
    // negative, so centred content then overflows both sides equally.
    const float surplus = available - (requiredSpaceWithoutPadding + padding);
    return (axis == 0 ? _padding.left : _padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) const {
    glm::vec2 anchorMin = child.AnchorMin();
    glm::vec2 anchorMax = child.AnchorMax();
    // Both anchors must coincide on this axis before the size is written, since only then does
    // sizeDelta equal the child's size.
    anchorMin[axis] = anchorMax[axis] = axis == 0 ? 0.0f : 1.0f;
    child.SetAnchors(anchorMin, anchorMax);
    glm::vec2 sizeDelta = child.SizeDelta();
    if (size >= 0.0f) {
        sizeDelta[axis] = size;
        child.SetSizeDelta(sizeDelta);
    }
    const float extent = sizeDelta[axis];
    const glm::vec2 pivot = child.Pivot();
    glm::vec2 position = child.AnchoredPosition();
    // Anchored y grows upwards while pos counts down from the top. A pos of 10 with a height of 40
    // and pivot.y of 0.5 gives -10 - 20 = -30.
    position[axis] = axis == 0 ? pos + extent * pivot.x : -pos - extent * (1.0f - pivot.y);
    child.SetAnchoredPosition(position);
}

}  // namespace Engine
