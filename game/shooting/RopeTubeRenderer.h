#pragma once
// RopeTubeRenderer: the mesh renderer that draws a rope's tube (the hose). The tube feeds only
// the picture, so the rope does not build it each frame: asking this renderer for its bounds,
// which the scene renderer does for culling before it hands the mesh over, first brings the
// rope's tube up to date with its chain. A scene that is never drawn builds no tube.
//
// The rope binds itself when it wakes (BaseRope::_tubeRenderer); without a live rope this is a
// plain mesh renderer of whatever mesh it holds.

#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"

namespace Zorbit {

class BaseRope;

class RopeTubeRenderer : public Engine::MeshRenderer {
public:
    using MeshRenderer::MeshRenderer;

    void SetRope(BaseRope* rope);

protected:
    Engine::Bounds LocalBounds() const override;

private:
    BaseRope* _rope = nullptr;
    Engine::AliveToken _ropeAlive;
};

}  // namespace Zorbit
