#pragma once
// CameraService: moves the camera rig (the main camera's parent transform), instantly or by
// tween, and shakes the camera itself.
//
// Contract:
// - Camera() is looked up on first use (and again if it was destroyed): the first camera
//   under this object, inactive ones included, else Camera::Main(). Without either it is a
//   set-up error (std::logic_error). CameraConstantWidth() is the component of that name on
//   the camera's object (null without one). CameraParent() is the camera's parent transform,
//   or the camera's own transform when it has no parent.
// - MoveTo(position, rotation) places the rig; MoveTo(transform) takes that transform's
//   world pose. MoveTo(position, eulerAngles) places the rig but turns the camera itself to
//   the world Euler angles (degrees), leaving the rig's rotation alone.
// - MoveToAnimated returns one sequence in which the rig's move and turn both start at 0 and
//   last `time`; the whole sequence follows `ease` (its parts run linearly inside it). The
//   transform form reads the transform's pose when called. From-values are read when the
//   sequence first plays, so a move appended to other tweens starts where they end. The
//   sequence dies with the rig's object.
// - Shake(duration, strength) shakes the camera's local position (10 vibrations, randomness
//   90, fading out) and returns the tween. A shake still running is first completed (the
//   camera back on its rest position) and killed, so two shakes never add up.

#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/ShakeTween.h"

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine

namespace DEZ {

class CameraConstantWidth;

class CameraService : public Engine::Component {
public:
    Engine::Camera& Camera();
    DEZ::CameraConstantWidth* CameraConstantWidth();
    Engine::Transform& CameraParent();

    void MoveTo(const Engine::Transform& transform);
    void MoveTo(const glm::vec3& position, const glm::quat& rotation);
    void MoveTo(const glm::vec3& position, const glm::vec3& eulerAngles);
    Engine::SequencePtr MoveToAnimated(const Engine::Transform& transform, float time,
                                       Engine::Ease ease);
    Engine::SequencePtr MoveToAnimated(const glm::vec3& position, const glm::quat& rotation,
                                       float time, Engine::Ease ease);
    std::shared_ptr<Engine::ShakeTween> Shake(float duration, float strength);

private:
    Engine::Camera* camera = nullptr;
    Engine::AliveToken _cameraAlive;
    std::shared_ptr<Engine::ShakeTween> _shakeTween;
};

}  // namespace DEZ
