#pragma once
// MaterialOffsetBlenShape: sets the "_Offset" vector of `_renderer`'s own material instance to
// lerp(`_startOffset`, `_finishOffset`, f), f clamped to 0..1. The three components go to x, y
// and z; the fourth (the shader's push along the normal) keeps the value the material has.

#include <string>

#include <glm/vec3.hpp>

#include "engine/tween/Tween.h"
#include "game/heads/view/HeadView.h"

namespace Engine {
class MeshRenderer;
}

namespace Zorbit {

class MaterialOffsetBlenShape : public HeadView::IBlendShape {
public:
    Engine::MeshRenderer* _renderer = nullptr;
    glm::vec3 _startOffset{0.0f};
    glm::vec3 _finishOffset{0.0f};

    void Evaluate(float f, float duration, Engine::GameObject& owner) override;

private:
    Engine::TweenPtr _tween;
    std::string _offsetHash = "_Offset";
};

}  // namespace Zorbit
