#pragma once
// ILayoutElement: a component that reports how big its object wants to be. Layout groups read
// these through LayoutUtility. Sizes below zero mean "no opinion"; among components with an
// opinion, the highest LayoutPriority wins and ties take the largest value.
//
// The rebuild calls CalculateLayoutInputHorizontal on every element of a layout tree, children
// first, before any width is set; CalculateLayoutInputVertical runs after all widths are set,
// so a height may depend on the final width (wrapped text).

namespace Engine {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;

    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float MinWidth() const { return -1.0f; }
    virtual float PreferredWidth() const { return -1.0f; }
    virtual float FlexibleWidth() const { return -1.0f; }
    virtual float MinHeight() const { return -1.0f; }
    virtual float PreferredHeight() const { return -1.0f; }
    virtual float FlexibleHeight() const { return -1.0f; }
    virtual int LayoutPriority() const { return 0; }
};

}  // namespace Engine
