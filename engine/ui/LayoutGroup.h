#pragma once
// LayoutGroup: the base of components that place their object's children (horizontal,
// vertical, grid). Children taking part are the active children with a RectTransform that do
// not ignore layout, in hierarchy order. Placed children are anchored to the group's top-left
// corner and get their anchored position (and, when the group controls it, their size).
//
// Dirtying: any setter, enabling or disabling the group, and (checked cheaply in LateUpdate)
// a change of the group's own size or of the set of its taking-part children mark the layout
// for rebuild. Nothing is recomputed in a frame where none of these happened.

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"

namespace Engine {

class RectTransform;

class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
public:
    const RectOffset& Padding() const { return _padding; }
    void SetPadding(const RectOffset& padding);
    TextAnchor ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment);
    // Queues this group's layout tree for the next rebuild.
    void SetDirty();

    float MinWidth() const override { return _totalMin.x; }
    float PreferredWidth() const override { return _totalPreferred.x; }
    float FlexibleWidth() const override { return _totalFlexible.x; }
    float MinHeight() const override { return _totalMin.y; }
    float PreferredHeight() const override { return _totalPreferred.y; }
    float FlexibleHeight() const override { return _totalFlexible.y; }

protected:
    void OnEnable() override;
    void OnDisable() override { SetDirty(); }
    void LateUpdate() override;

    RectTransform& Rect() const;
    std::vector<RectTransform*> RectChildren() const;
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    // Where content of this size (padding excluded) starts along `axis`, from the left or top.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // 0..1 along `axis` from the child alignment: left/upper 0, centre 0.5, right/lower 1.
    float GetAlignmentOnAxis(int axis) const;
    // Places `child` at `pos` from the left (axis 0) or top (axis 1); sets its size if >= 0.
    void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size = -1.0f) const;
    // For setters of derived groups.
    template <class T>
    void Assign(T& field, const T& value) {
        if (field == value) return;
        field = value;
        SetDirty();
    }

private:
    friend class LayoutRebuilder;
    std::uint64_t Signature() const;
    // What LateUpdate compares with: the state the last rebuild laid out.
    void RememberSignature() { _signature = Signature(); }

    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    glm::vec2 _totalMin{0.0f};
    glm::vec2 _totalPreferred{0.0f};
    glm::vec2 _totalFlexible{0.0f};
    std::uint64_t _signature = 0;
};

}  // namespace Engine
