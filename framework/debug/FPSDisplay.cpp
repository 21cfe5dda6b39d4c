/*
 * Keeps a running average of the frame time and formats it on request; building the label changes
 * no state.
 */
#include "framework/debug/FPSDisplay.h"

#include <cstdio>

#include "engine/core/Time.h"

namespace DEZ {

namespace {

constexpr float kSmoothing = 0.1f;

}  // namespace

void FPSDisplay::Update() {
    // From 0, steady 20 ms frames give 2, 3.8, then 5.42 ms, so the reading climbs over the first
    // frames.
    _deltaTime += (Engine::Time::UnscaledDeltaTime() - _deltaTime) * kSmoothing;
}

FPSDisplay::Label FPSDisplay::OnGUI(glm::ivec2 screenSize) const {
    Label label;
    // Integer division rounds down: a 1080 pixel screen gives 21, and one under 50 pixels gives 0.
    const int height = screenSize.y * 2 / 100;
    label.Size = {screenSize.x, height};
    label.FontSize = height;
    label.Tint = _color;
    const float milliseconds = _deltaTime * 1000.0f;
    const float fps = _deltaTime > 0.0f ? 1.0f / _deltaTime : 0.0f;
    char text[64];
    std::snprintf(text, sizeof text, "%.1f ms (%.0f fps)", static_cast<double>(milliseconds),
                  static_cast<double>(fps));
    label.Text = text;
    return label;
}

}  // namespace DEZ
