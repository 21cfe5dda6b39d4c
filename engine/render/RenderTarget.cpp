/*
 * Creates the colour texture, flags it as a render target and turns its mipmaps off.
 */
#include "engine/render/RenderTarget.h"

namespace Engine {

RenderTarget::RenderTarget(int width, int height, bool depth)
    : _color(std::make_shared<Texture>(width, height)), _depth(depth) {
    _color->_renderTarget = true;
    _color->mipmaps = false;
}

}  // namespace Engine
