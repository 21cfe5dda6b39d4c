/*
 * Refreshes a bound rope's tube whenever the renderer's bounds are requested.
 */
#include "game/shooting/RopeTubeRenderer.h"

#include "game/shooting/BaseRope.h"

namespace Zorbit {

void RopeTubeRenderer::SetRope(BaseRope* rope) {
    _rope = rope;
    // The token shows whether the rope still exists, which the raw pointer cannot.
    _ropeAlive = rope ? rope->GetAliveToken() : Engine::AliveToken{};
}

Engine::Bounds RopeTubeRenderer::LocalBounds() const {
    // Called for its updating effect; the result is not needed.
    if (_rope && _ropeAlive) _rope->TubeMesh();
    return MeshRenderer::LocalBounds();
}

}  // namespace Zorbit
