#pragma once
// Obstacle: a block of the final track. It is made with zero size, grows to its start size when
// the final track begins and flies off when the crowd's leading head runs into it.
//
// Contract:
// - SetStartScale stores the size; ApplyStartScale tweens the local scale to it over 0.5 s.
// - PlayDeath fires the animator's "Die" trigger when there is an animator (the first
//   TweenAnimator among the descendants, found on awake), then plays one sequence linked to the
//   obstacle: a single jump of power 4 to position + up * 3 + (r, r, r) over 3 s, joined by a
//   linear turn to the Euler angles (a, b, c + 1) * 180 over 2 s through the whole difference
//   (beyond 360 as well), and from time 0 a shrink to zero over 3 s; a, b, c, r are uniform in
//   [0, 1]. The object is not destroyed. Each call plays the fall again from where it is.

#include <string_view>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"

namespace Zorbit {

class TweenAnimator;

class Obstacle : public Engine::Component {
public:
    static constexpr std::string_view Die = "Die";

    // Set with the template (zero: the final track sets it when it spawns the obstacle).
    glm::vec3 _startScale{0.0f};

    void SetStartScale(const glm::vec3& scale) { _startScale = scale; }
    void ApplyStartScale();
    void PlayDeath();

    TweenAnimator* Animator() const { return _animator; }

protected:
    void Awake() override;

private:
    TweenAnimator* _animator = nullptr;
};

}  // namespace Zorbit
