/*
 * Bounds-checked pixel reads and PNG output for PixelImage, both working on one tightly packed,
 * row-major byte vector.
 */
#include "engine/render/PixelImage.h"

#include <stb_image_write.h>

#include "engine/core/Log.h"

namespace Engine {

glm::u8vec4 PixelImage::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return glm::u8vec4(0);
    // Four bytes per pixel, row after row: with a width of 10, pixel (3, 2) starts at byte (2 * 10
    // + 3) * 4 = 92.
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                           static_cast<std::size_t>(x)) *
                          4;
    return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
}

bool PixelImage::WritePng(const std::string& path) const {
    if (Empty() || pixels.size() < static_cast<std::size_t>(width * height * 4)) {
        Log::Warning("PixelImage::WritePng: nothing to write to " + path);
        return false;
    }
    // The last argument is the row stride in bytes; a result of 0 means failure.
    if (stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4) == 0) {
        Log::Warning("PixelImage::WritePng: cannot write " + path);
        return false;
    }
    return true;
}

}  // namespace Engine
