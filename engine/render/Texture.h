#pragma once
// Texture: RGBA8 pixels in CPU memory plus sampling settings. Rows run from the top
// of the image down, so uv (0,0) is the bottom-left texel row as usual in GL.
// Renderers upload lazily and re-upload after MarkChanged(). A render target's colour
// texture has no pixels: IsRenderTarget() tells the renderer to bind the target.
// A texture with mipmaps is drawn from its mip chain (MipChain.h): BuildMips() makes it where the
// pixels are made (a start-up worker, say) so the renderer only uploads it; a texture without one,
// or whose pixels changed since, has it made by the renderer as it uploads.

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/MipChain.h"

namespace Engine {

enum class TextureFilter { Nearest, Linear };
enum class TextureWrap { Clamp, Repeat };

class Texture {
public:
    // `pixels` holds width * height * 4 bytes (or is empty for a blank texture).
    Texture(int width, int height, std::vector<std::uint8_t> pixels = {});
    static std::shared_ptr<Texture> SolidColor(const glm::vec4& color, int size = 4);

    int Width() const { return _width; }
    int Height() const { return _height; }
    const std::vector<std::uint8_t>& Pixels() const { return _pixels; }
    std::vector<std::uint8_t>& MutablePixels() { return _pixels; }
    void MarkChanged() { ++_version; }
    // Makes the mip chain of the pixels as they are now, on the calling thread.
    void BuildMips();
    // The chain BuildMips() made of the current pixels; null when there is none or the pixels
    // changed since.
    const std::vector<MipLevel>* Mips() const;

    TextureFilter filter = TextureFilter::Linear;
    TextureWrap wrap = TextureWrap::Clamp;
    bool mipmaps = true;

    std::uint64_t Id() const { return _id; }
    std::uint64_t Version() const { return _version; }
    bool IsRenderTarget() const { return _renderTarget; }

private:
    friend class RenderTarget;
    int _width;
    int _height;
    std::vector<std::uint8_t> _pixels;
    std::uint64_t _id;
    std::uint64_t _version = 1;
    std::vector<MipLevel> _mips;
    std::uint64_t _mipsVersion = 0;  // the version _mips was made of; 0 for none
    bool _renderTarget = false;
};

}  // namespace Engine
