#pragma once
// UIDrawList: every graphic to draw this frame, back to front. This one order is what the
// renderer draws and what the raycaster reverses, so what is seen on top is what is hit.
//
// Canvases by sort order (see Canvas); inside a canvas, its objects depth first in hierarchy
// order (a parent before its children, earlier siblings before later ones), each object's
// graphics in component order. Only active-and-enabled graphics are listed; a nested canvas's
// subtree is listed with that canvas, not with its parent.

#include <vector>

namespace Engine {

class Canvas;
class Graphic;
class Scene;

struct UIDrawItem {
    Canvas* canvas = nullptr;
    Graphic* graphic = nullptr;
};

class UIDrawList {
public:
    static std::vector<UIDrawItem> Collect(const Scene& scene);
    // As above into `out` (cleared first); `canvases` is scratch storage. Both keep their
    // capacity, so a per-frame caller that owns them allocates nothing in steady state.
    static void Collect(const Scene& scene, std::vector<UIDrawItem>& out,
                        std::vector<Canvas*>& canvases);
};

}  // namespace Engine
