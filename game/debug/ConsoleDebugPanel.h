#pragma once
// ConsoleDebugPanel: the console entries and the frame-time label drawn with Dear ImGui. Call
// inside an ImGui frame (the host's debug window for the entries, any frame for the label).
//
// - Headings are collapsing sections, open at first; the entries under a closed one are not
//   drawn. Switches and bool properties are checkboxes, ints are steppers, ranged floats
//   sliders, other floats and vectors drag fields, colours a colour editor, operations
//   full-width buttons. A property is read every frame and written only when the tester
//   changes it, so the game's own changes show at once.
// - DrawFpsDisplay draws the FPSDisplay's label for ImGui's display size: its text at its size
//   in the top-left corner, white under its tint, on the foreground layer over everything.

#include <vector>

#include "framework/debug/FPSDisplay.h"
#include "game/debug/ConsoleEntry.h"

namespace Zorbit {

void DrawConsoleEntries(const std::vector<ConsoleEntry>& entries);
void DrawFpsDisplay(const DEZ::FPSDisplay& display);

}  // namespace Zorbit
