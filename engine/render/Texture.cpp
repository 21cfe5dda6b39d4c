/*
 * Creates textures with a process-wide unique id and ties their mip chain to the pixel version it
 * was built from.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace Engine {

namespace {
std::uint64_t NextTextureId() {
    // Atomic, so textures can be created on several threads without sharing an id.
    static std::atomic<std::uint64_t> next{1};
    return next++;
}
}  // namespace

Texture::Texture(int width, int height, std::vector<std::uint8_t> pixels)
    : _width(std::max(width, 1)),
      _height(std::max(height, 1)),
      _pixels(std::move(pixels)),
      _id(NextTextureId()) {
    // A non-empty buffer of the wrong length is cut or padded with zeros; an empty one stays
    // empty.
    const std::size_t expected =
        static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * 4;
    if (!_pixels.empty() && _pixels.size() != expected) _pixels.resize(expected, 0);
}

void Texture::BuildMips() {
    _mips = BuildMipChain(_width, _height, _pixels);
    _mipsVersion = _version;
}

const std::vector<MipLevel>* Texture::Mips() const {
    // _version starts at 1 and _mipsVersion at 0, so nothing matches before BuildMips.
    return _mipsVersion == _version && !_pixels.empty() ? &_mips : nullptr;
}

std::shared_ptr<Texture> Texture::SolidColor(const glm::vec4& color, int size) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(size * size) * 4);
    for (std::size_t i = 0; i < px.size(); ++i) {
        // Bytes cycle through r, g, b, a; 0.5 becomes 128.
        px[i] = static_cast<std::uint8_t>(
            std::lround(std::clamp(color[static_cast<int>(i % 4)], 0.0f, 1.0f) * 255.0f));
    }
    auto texture = std::make_shared<Texture>(size, size, std::move(px));
    texture->mipmaps = false;
    return texture;
}

}  // namespace Engine
