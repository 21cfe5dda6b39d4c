/*
 * Keeps the enabled canvases in one static list, works out their scale and fits root canvases to
 * the screen. Enabling adds a canvas to the list and subscribes it to the end-of-frame layout
 * rebuild; disabling undoes both. Drawing order comes from filtering that list by scene and
 * sorting it.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

// Enable order; sorting by sort order is stable over it.
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

}  // namespace

void Canvas::SetMatchWidthOrHeight(float match) {
    _match = std::clamp(match, 0.0f, 1.0f);
}

glm::vec2 Canvas::ScreenSize() const {
    return _screenSize.x > 0.0f && _screenSize.y > 0.0f ? _screenSize : _referenceResolution;
}

void Canvas::SetScreenSize(glm::vec2 pixels) {
    if (pixels.x > 0.0f && pixels.y > 0.0f) _screenSize = pixels;
}

// Blending the logarithms treats doubling and halving as equal and opposite. A 1440 x 640 screen
// against 720 x 1280 gives logs 1 and -1; at match 0.5 they blend to 0, so the scale is 1, where
// averaging the ratios 2 and 0.5 would give 1.25.
float Canvas::ComputeScaleFactor(glm::vec2 screen, glm::vec2 reference, float match) {
    const float logWidth = std::log2(screen.x / reference.x);
    const float logHeight = std::log2(screen.y / reference.y);
    const float m = std::clamp(match, 0.0f, 1.0f);
    return std::exp2(logWidth + (logHeight - logWidth) * m);
}

float Canvas::ScaleFactor() const {
    if (!IsRootCanvas()) {
        // Not being a root canvas implies a parent, so the pointer is not null here. If no canvas
        // is found above, the canvas falls back to its own settings.
        const Transform* parent = GetTransform().GetParent();
        const Canvas* root = parent->GetGameObject().GetComponentInParent<Canvas>();
        if (root) return root->ScaleFactor();
    }
    return ComputeScaleFactor(ScreenSize(), _referenceResolution, _match);
}

bool Canvas::IsRootCanvas() const {
    const Transform* parent = GetTransform().GetParent();
    return parent == nullptr || parent->GetGameObject().GetComponent<RectTransform>() == nullptr;
}

RectTransform& Canvas::GetRectTransform() const {
    // Adds the component on first use, so callers always get a reference; Awake calls this for
    // that effect alone.
    if (auto* rect = GetGameObject().GetComponent<RectTransform>()) return *rect;
    return GetGameObject().AddComponent<RectTransform>();
}

std::vector<Canvas*> Canvas::SortedCanvases(const Scene& scene) {
    std::vector<Canvas*> result;
    SortedCanvases(scene, result);
    return result;
}

void Canvas::SortedCanvases(const Scene& scene, std::vector<Canvas*>& out) {
    out.clear();
    for (Canvas* c : Registry()) {
        if (&c->GetGameObject().GetScene() == &scene) out.push_back(c);
    }
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        return a->_sortOrder < b->_sortOrder;
    });
}

void Canvas::Awake() {
    GetRectTransform();
}

void Canvas::OnEnable() {
    Registry().push_back(this);
    // Each enabled canvas holds its own subscription, so disabling one leaves the rebuild running
    // for the others.
    _endOfFrame =
        FrameEvents::Subscribe(FramePhase::EndOfFrame, [] { LayoutRebuilder::RebuildPending(); });
}

void Canvas::OnDisable() {
    std::erase(Registry(), this);
    FrameEvents::Unsubscribe(_endOfFrame);
    _endOfFrame = 0;
}

void Canvas::DriveRootRect(const RectTransform& rect) const {
    const glm::vec2 screen = ScreenSize();
    const float scale = ComputeScaleFactor(screen, _referenceResolution, _match);
    // With both anchors at the origin, the position is in screen pixels and the size in canvas
    // units. A 1440 x 2560 screen at the default reference has scale 2, position (720, 1280) and
    // size 720 x 1280.
    rect._anchorMin = rect._anchorMax = glm::vec2(0.0f);
    rect._pivot = glm::vec2(0.5f);
    rect._anchoredPosition = screen * 0.5f;
    rect._sizeDelta = screen / scale;
    Transform& t = GetTransform();
    // An unchanged scale leaves the transform untouched.
    if (t.LocalScale() != glm::vec3(scale)) t.SetLocalScale(glm::vec3(scale));
}

}  // namespace Engine
