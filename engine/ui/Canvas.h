#pragma once
// Canvas: the root of a UI tree, drawn as a screen-space overlay.
//
// Contract:
// - Layout happens in canvas units at the reference resolution (720 x 1280 by default). The
//   scale factor is 2^lerp(log2(screenW / refW), log2(screenH / refH), match), match 0..1
//   (0: fit width, 1: fit height, default 0.5). Screen pixels = canvas units * scale factor.
// - A root canvas (its object has no parent RectTransform) drives its own RectTransform and
//   Transform: it covers the screen, its pivot at the screen centre, scaled uniformly by the
//   scale factor. Keep its object a root, or under identity transforms, so world = screen.
// - The screen size is set from outside: SetScreenSize here, or the EventSystem copies the
//   InputSystem's screen size into every root canvas each frame. Until then the screen is the
//   reference resolution (scale 1).
// - A canvas nested under another canvas lays out like any RectTransform, reports the root's
//   scale factor and draws its subtree as its own layer by its sort order.
// - Higher sort order draws (and is hit) on top; equal orders keep the order in which the
//   canvases were enabled, later on top.
// - While active and enabled, the canvas rebuilds pending layouts at the end of each frame.

#include <vector>

#include <glm/common.hpp>
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/FrameEvents.h"

namespace Engine {

class RectTransform;
class Scene;

class Canvas : public Component {
public:
    static constexpr glm::vec2 kDefaultReferenceResolution{720.0f, 1280.0f};

    glm::vec2 ReferenceResolution() const { return _referenceResolution; }
    // Each side is at least one unit: a zero or negative size would make the scale infinite.
    void SetReferenceResolution(glm::vec2 resolution) {
        _referenceResolution = glm::max(resolution, glm::vec2(1.0f));
    }
    float MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float match);
    glm::vec2 ScreenSize() const;
    // Sizes of zero or less are ignored.
    void SetScreenSize(glm::vec2 pixels);
    void SetScreenSize(float width, float height) { SetScreenSize({width, height}); }

    int SortOrder() const { return _sortOrder; }
    void SetSortOrder(int order) { _sortOrder = order; }

    float ScaleFactor() const;
    bool IsRootCanvas() const;
    RectTransform& GetRectTransform() const;

    // The scale factor for a screen, by the rule above (reference sizes must be positive).
    static float ComputeScaleFactor(glm::vec2 screen, glm::vec2 reference, float match);
    // Active-and-enabled canvases of `scene`, lowest sort order first (the draw order).
    static std::vector<Canvas*> SortedCanvases(const Scene& scene);
    // As above into `out` (cleared first), so per-frame callers reuse their storage.
    static void SortedCanvases(const Scene& scene, std::vector<Canvas*>& out);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RectTransform;
    void DriveRootRect(const RectTransform& rect) const;

    glm::vec2 _referenceResolution = kDefaultReferenceResolution;
    glm::vec2 _screenSize{0.0f};
    float _match = 0.5f;
    int _sortOrder = 0;
    FrameEvents::Handle _endOfFrame = 0;
};

}  // namespace Engine
