/*
 * Turns the safe area from pixels into anchor fractions of the root canvas's screen size. Start
 * schedules a single Apply through a timer held in _nextFrame, which OnDestroy disposes so the
 * callback cannot reach a destroyed object.
 */
#include "framework/safearea/SafeAreaUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/rx/FrameTimer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/safearea/SafeArea.h"

namespace DEZ {

namespace {

// Climbs past nested canvases by searching again from each one's parent; relies on a non-root
// canvas having a parent.
const Engine::Canvas* RootCanvasAbove(const Engine::GameObject& object) {
    const Engine::Canvas* canvas = object.GetComponentInParent<Engine::Canvas>();
    while (canvas && !canvas->IsRootCanvas()) {
        const Engine::Transform* parent = canvas->GetTransform().GetParent();
        canvas = parent->GetGameObject().GetComponentInParent<Engine::Canvas>();
    }
    return canvas;
}

}  // namespace

void SafeAreaUI::Start() {
    // A zero delay fires in the next frame's timer step; unscaled, so a paused game fits too.
    _nextFrame.Set(Engine::FrameTimer::Once(0.0, true, [this](long long) { Apply(); }));
}

void SafeAreaUI::Apply() {
    const Engine::Canvas* canvas = RootCanvasAbove(GetGameObject());
    if (!canvas) return;
    const glm::vec2 screen = canvas->ScreenSize();
    Engine::Rect safe = SafeArea::Get(screen);
    // Widen before zeroing x, or the right edge would move: x 40 and width 1000 become x 0 and
    // width 1040.
    safe.size.x += safe.position.x;
    safe.position.x = 0.0f;

    if (auto* own = GetGameObject().GetComponent<Engine::RectTransform>()) {
        own->SetAnchors(safe.Min() / screen, safe.Max() / screen);
    }
    // With a height of 2000 and a safe y range of 100 to 1900, the top bar spans 0.95 to 1 and the
    // bottom bar 0 to 0.05.
    if (_parts.top) _parts.top->SetAnchors({0.0f, safe.YMax() / screen.y}, {1.0f, 1.0f});
    if (_parts.bottom) _parts.bottom->SetAnchors({0.0f, 0.0f}, {1.0f, safe.YMin() / screen.y});
}

}  // namespace DEZ
