#pragma once
// ScaleBlenShape: scales `_target` (local scale) from `_startScale` at factor 0 to
// `_finishScale` at factor 1; the factor is clamped to 0..1.

#include <glm/vec3.hpp>

#include "engine/tween/Tween.h"
#include "game/heads/view/HeadView.h"

namespace Engine {
class Transform;
}

namespace Zorbit {

class ScaleBlenShape : public HeadView::IBlendShape {
public:
    Engine::Transform* _target = nullptr;
    glm::vec3 _startScale{1.0f};
    glm::vec3 _finishScale{1.0f};

    void Evaluate(float f, float duration, Engine::GameObject& owner) override;

private:
    Engine::TweenPtr _tween;
};

}  // namespace Zorbit
