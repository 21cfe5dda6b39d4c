#pragma once
// PositionBlenShape: moves `_target` (local position) from `_startPosition` at factor 0 to
// `_finishPosition` at factor 1; the factor is clamped to 0..1.

#include <glm/vec3.hpp>

#include "engine/tween/Tween.h"
#include "game/heads/view/HeadView.h"

namespace Engine {
class Transform;
}

namespace Zorbit {

class PositionBlenShape : public HeadView::IBlendShape {
public:
    Engine::Transform* _target = nullptr;
    glm::vec3 _startPosition{0.0f};
    glm::vec3 _finishPosition{0.0f};

    void Evaluate(float f, float duration, Engine::GameObject& owner) override;

private:
    Engine::TweenPtr _tween;
};

}  // namespace Zorbit
