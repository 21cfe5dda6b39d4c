#pragma once
// LayoutRebuilder: runs layout only when something asked for it.
//
// Contract:
// - MarkLayoutForRebuild(rect) finds the layout root above `rect` (the topmost of the unbroken
//   chain of parents that carry a layout group) and queues it once; nothing is queued when that
//   root has no layout controller. Marks made during a rebuild are dropped: the rebuild covers
//   its whole tree already.
// - RebuildPending() rebuilds every queued root still alive, in queue order. Canvases call it
//   at the end of each frame and the EventSystem before it raycasts, so the frame's changes
//   are laid out before drawing and before input reads positions.
// - ForceRebuildLayoutImmediate(rect) lays out the tree under `rect` now.
// - A rebuild runs, over the active objects of the tree: element inputs horizontally (children
//   first), controllers horizontally (parents first), then the same vertically.

namespace Engine {

class RectTransform;

class LayoutRebuilder {
public:
    static void MarkLayoutForRebuild(RectTransform& rect);
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
    static void RebuildPending();
    static int PendingCount();
    static bool IsRebuilding();
    // Rebuilds run since start-up (diagnostics and tests of "no work for nothing").
    static long long RebuildCount();

private:
    static void Rebuild(RectTransform& root);
};

}  // namespace Engine
