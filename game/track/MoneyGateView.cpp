/*
 * Formats a gate's value as a money label and shows it together with the sign's plane and glow.
 */
#include "game/track/MoneyGateView.h"

#include <charconv>

#include "engine/render/TextMesh.h"

namespace Zorbit {

std::string MoneyGateView::GetText(const Gate::Data& data) {
    char buffer[32];
    const std::to_chars_result written =
        std::to_chars(buffer, buffer + sizeof(buffer), data.Value, std::chars_format::general);
    // to_chars writes no terminator, so the text ends at written.ptr.
    return std::string(buffer, written.ptr) + "$";
}

void MoneyGateView::UpdateView(const Gate::Data& data) {
    if (_textMesh) _textMesh->SetText(GetText(data));
    ShowSign(data, _renderer, _positivePlane, _negatiePlane, _vfx);
}

}  // namespace Zorbit
