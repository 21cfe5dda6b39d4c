#pragma once
// RenderTarget: an off-screen colour + depth surface (head icons). Pass it to
// IRenderer::BeginFrame to draw into it; its ColorTexture() can then be used by any
// material or UI quad. The GPU storage belongs to the renderer that drew into it.

#include <memory>

#include "engine/render/Texture.h"

namespace Engine {

class RenderTarget {
public:
    RenderTarget(int width, int height, bool depth = true);

    int Width() const { return _color->Width(); }
    int Height() const { return _color->Height(); }
    bool HasDepth() const { return _depth; }
    const std::shared_ptr<Texture>& ColorTexture() const { return _color; }

private:
    std::shared_ptr<Texture> _color;
    bool _depth;
};

}  // namespace Engine
