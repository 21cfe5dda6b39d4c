/*
 * Draws console entries as ImGui widgets and the frame-time label as plain text.
 * DrawConsoleEntries visits the entries in list order with EntryDrawer, which picks the widget by
 * entry type. One flag, set by each heading and read by the entries after it, decides whether they
 * are drawn, so the order of the list defines the sections.
 */
#include "game/debug/ConsoleDebugPanel.h"

#include <imgui.h>

#include <glm/glm.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace Zorbit {

namespace {

constexpr float kDragSpeed = 0.05f;

// A new visitor is made for every entry, so the flag is a reference to the caller's local; held by
// value, a heading's state would be lost before the next entry.
struct EntryDrawer {
    bool& open;  // the current heading's section

    void operator()(const ConsoleHeading& e) const {
        // Applies only while ImGui has no stored state for this heading, so a section the tester
        // closes stays closed on later frames.
        ImGui::SetNextItemOpen(true, ImGuiCond_FirstUseEver);
        open = ImGui::CollapsingHeader(e.Name.c_str());
    }
    void operator()(const ConsoleSwitch& e) const {
        // Writes straight through the pointer, with no setter call, so the bool must outlive the
        // entry.
        if (open) ImGui::Checkbox(e.Name.c_str(), e.Value);
    }
    void operator()(const ConsoleProperty<bool>& e) const {
        if (!open) return;
        bool value = e.Get();
        if (ImGui::Checkbox(e.Name.c_str(), &value)) e.Set(value);
    }
    void operator()(const ConsoleProperty<int>& e) const {
        if (!open) return;
        int value = e.Get();
        if (ImGui::InputInt(e.Name.c_str(), &value)) e.Set(value);
    }
    void operator()(const ConsoleProperty<float>& e) const {
        if (!open) return;
        float value = e.Get();
        // A range counts only if Min is below Max: 0 to 30 gives a slider, while 0 to 0 gives an
        // unlimited drag field.
        const bool changed = e.Min < e.Max
                                 ? ImGui::SliderFloat(e.Name.c_str(), &value, e.Min, e.Max, "%.2f")
                                 : ImGui::DragFloat(e.Name.c_str(), &value, kDragSpeed);
        if (changed) e.Set(value);
    }
    void operator()(const ConsoleProperty<glm::vec3>& e) const {
        if (!open) return;
        glm::vec3 value = e.Get();
        // Equal limits of zero tell ImGui not to clamp the drag.
        if (ImGui::DragFloat3(e.Name.c_str(), glm::value_ptr(value), kDragSpeed, 0.0f, 0.0f,
                              "%.1f")) {
            e.Set(value);
        }
    }
    void operator()(const ConsoleColor& e) const {
        if (!open) return;
        glm::vec4 value = e.Get();
        if (ImGui::ColorEdit4(e.Name.c_str(), glm::value_ptr(value))) e.Set(value);
    }
    void operator()(const ConsoleButton& e) const {
        // A width of -1 stretches the button to the right edge, whatever item width was pushed.
        if (open && ImGui::Button(e.Name.c_str(), ImVec2(-1.0f, 0.0f))) e.Press();
    }
};

ImU32 Packed(const glm::vec4& color) {
    const glm::vec4 c = glm::clamp(color, 0.0f, 1.0f);
    return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a));
}

}  // namespace

void DrawConsoleEntries(const std::vector<ConsoleEntry>& entries) {
    // The value fields take the left part, their names the rest.
    ImGui::PushItemWidth(ImGui::GetContentRegionAvail().x * 0.5f);
    // Starts open so that entries placed before the first heading are drawn too.
    bool open = true;
    for (const ConsoleEntry& entry : entries) std::visit(EntryDrawer{open}, entry);
    ImGui::PopItemWidth();
}

void DrawFpsDisplay(const DEZ::FPSDisplay& display) {
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    const DEZ::FPSDisplay::Label label =
        display.OnGUI({static_cast<int>(screen.x), static_cast<int>(screen.y)});
    ImDrawList* draw = ImGui::GetForegroundDrawList();
    // The font and size are passed explicitly so that the label keeps its own size instead of the
    // current ImGui font size.
    draw->AddText(
        ImGui::GetFont(), static_cast<float>(label.FontSize),
        ImVec2(static_cast<float>(label.Position.x), static_cast<float>(label.Position.y)),
        Packed(label.TextColor * label.Tint), label.Text.c_str());
}

}  // namespace Zorbit
