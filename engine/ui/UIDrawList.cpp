/*
 * Flattens the active canvases' object trees into one back-to-front list. Collect takes the
 * canvases in sorted order and Walk appends each one's graphics, parents before children.
 */
#include "engine/ui/UIDrawList.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Engine {

namespace {

void Walk(Canvas& canvas, GameObject& go, std::vector<UIDrawItem>& out) {
    // Returning here skips the whole subtree.
    if (!go.ActiveInHierarchy()) return;
    // The canvas being walked is exempt, or its own Canvas component would end the walk at once. A
    // disabled nested canvas does not stop it: the graphics below are listed under the outer
    // canvas.
    if (&go != &canvas.GetGameObject()) {
        for (const Canvas* nested : go.GetComponents<Canvas>()) {
            if (nested->IsActiveAndEnabled()) return;  // drawn as its own layer
        }
    }
    for (Graphic* g : go.GetComponents<Graphic>()) {
        if (g->IsActiveAndEnabled()) out.push_back({&canvas, g});
    }
    Transform& t = go.GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) Walk(canvas, t.GetChild(i).GetGameObject(), out);
}

}  // namespace

std::vector<UIDrawItem> UIDrawList::Collect(const Scene& scene) {
    std::vector<UIDrawItem> items;
    std::vector<Canvas*> canvases;
    Collect(scene, items, canvases);
    return items;
}

void UIDrawList::Collect(const Scene& scene, std::vector<UIDrawItem>& out,
                         std::vector<Canvas*>& canvases) {
    out.clear();
    Canvas::SortedCanvases(scene, canvases);
    for (Canvas* canvas : canvases) Walk(*canvas, canvas->GetGameObject(), out);
}

}  // namespace Engine
