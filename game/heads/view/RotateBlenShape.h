#pragma once
// RotateBlenShape: turns `_target` (local rotation) to the rotation of the Euler angles
// lerp(`_startRotation`, `_finishRotation`, f), f clamped to 0..1. A tween turns the short way
// from the current rotation to that one.

#include <glm/vec3.hpp>

#include "engine/tween/Tween.h"
#include "game/heads/view/HeadView.h"

namespace Engine {
class Transform;
}

namespace Zorbit {

class RotateBlenShape : public HeadView::IBlendShape {
public:
    Engine::Transform* _target = nullptr;
    glm::vec3 _startRotation{0.0f};   // Euler degrees
    glm::vec3 _finishRotation{0.0f};  // Euler degrees

    void Evaluate(float f, float duration, Engine::GameObject& owner) override;

private:
    Engine::TweenPtr _tween;
};

}  // namespace Zorbit
