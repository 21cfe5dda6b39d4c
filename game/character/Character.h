#pragma once
// Character: the runner's body, placed by the CharacterAgent.
//
// - Resetup() puts the body back at its parent's origin: local position zero, no local
//   rotation, scale one (after a dive it is shrunk to nothing). A dive still playing is killed
//   first (without completing), so a level rebuilt during a dive gets a whole runner.
// - DiveIn(position) plays the dive into a head's mouth: when it starts the body turns to look
//   at `position`; then, together over `_diveInDuration`, it moves there, rotates to the world
//   rotation `_diveInRotation` (Euler degrees) and scales to 0; the whole dive eases in-cubic.
//   The sequence is linked to the body's object (killed, without completion, if it is
//   destroyed); the caller may add its completion callback.

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"

namespace Engine {
class Transform;
}

namespace Zorbit {

class Character : public Engine::Component {
public:
    // Set with the scene: the point heads look at.
    Engine::Transform* _eyeTarget = nullptr;
    float _diveInDuration = 1.0f;
    glm::vec3 _diveInRotation{180.0f, 0.0f, 0.0f};

    Engine::Transform* EyeTarget() const { return _eyeTarget; }

    void Resetup();
    Engine::SequencePtr DiveIn(const glm::vec3& position);

private:
    Engine::SequencePtr _dive;
};

}  // namespace Zorbit
