#pragma once
// LayoutUtility: an object's layout sizes as its ILayoutElement components report them (see
// ILayoutElement for how opinions combine). Objects with no opinion report 0. The preferred
// size is never below the minimum. Axis 0 is horizontal, 1 vertical.

namespace Engine {

class GameObject;
class RectTransform;

class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    // True when a LayoutElement on the object asks to be left out of its parent's layout.
    static bool IgnoresLayout(const GameObject& object);
};

}  // namespace Engine
