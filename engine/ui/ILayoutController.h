#pragma once
// ILayoutController: a component that sets sizes and positions during a layout rebuild.
// Self controllers (ContentSizeFitter) size their own object; groups place their children.
// Within one object self controllers run first; objects run parents before children.
// Horizontal for the whole tree first, then vertical.

namespace Engine {

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    // True for controllers that size their own object rather than their children.
    virtual bool IsSelfController() const { return false; }
};

}  // namespace Engine
