/*
 * Measures text width as code point count times a fixed factor and the font size.
 */
#include "engine/ui/FixedAdvanceMeasurer.h"

namespace Engine {

int FixedAdvanceMeasurer::CodePoints(std::string_view utf8) {
    int count = 0;
    for (const char c : utf8) {
        // Continuation bytes are 10xxxxxx, so 0xC3 0xA9 counts once.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    }
    return count;
}

float FixedAdvanceMeasurer::Advance(std::string_view utf8, float fontSize) const {
    return static_cast<float>(CodePoints(utf8)) * _advance * fontSize;
}

}  // namespace Engine
