#pragma once
// PixelImage: RGBA8 pixels read back from a frame, rows from the top down (as files and
// screenshots expect), plus PNG output.

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace Engine {

struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    bool Empty() const { return width <= 0 || height <= 0; }
    // Pixel at (x, y) from the top-left, as 0..255 components; out of range reads 0.
    glm::u8vec4 At(int x, int y) const;
    // Writes a PNG; false (with a warning in the log) when the file cannot be written.
    bool WritePng(const std::string& path) const;
};

}  // namespace Engine
