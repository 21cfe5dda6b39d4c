#pragma once
// SafeAreaUI: fits its own rect to the screen's safe area (SafeArea) and stretches two bars over
// the unsafe strips above and below it. Put it on a RectTransform directly under a root canvas,
// with zero offsets (the fit sets anchors only), and the HUD below it; the bars are siblings of
// it, also with zero offsets, so they cover exactly what the fit leaves out.
//
// Contract:
// - One frame after Start, Apply() runs once; later changes of the safe area need another call
//   of Apply() (the host's, on a rotation or resize).
// - Apply(), with W x H the root canvas's screen size in pixels and S the safe area with its
//   left edge moved to x = 0 (its right edge stays):
//     own anchors: min (S.x / W, S.yMin / H), max ((S.x + S.width) / W, (S.yMin + S.height) / H)
//     top bar:     (0, S.yMax / H) to (1, 1)
//     bottom bar:  (0, 0) to (1, S.yMin / H)
//   The left edge is dropped on purpose: the HUD keeps the full width on the left. A missing bar
//   is skipped; without a canvas above it (no screen size) Apply does nothing.

#include "engine/core/Component.h"
#include "engine/rx/SerialDisposable.h"

namespace Engine {
class RectTransform;
}

namespace DEZ {

class SafeAreaUI : public Engine::Component {
public:
    struct Parts {
        Engine::RectTransform* top = nullptr;
        Engine::RectTransform* bottom = nullptr;
    };

    void SetParts(const Parts& parts) { _parts = parts; }
    void Apply();

protected:
    void Start() override;
    void OnDestroy() override { _nextFrame.Dispose(); }

private:
    Parts _parts;
    Engine::SerialDisposable _nextFrame;
};

}  // namespace DEZ
