#pragma once
// HeadWaterDropView: the sweat drop of a thirsty head. While the thirst shapes keep HeadFactor
// above 0.5 the drop appears every `_interval` seconds at one of `_placesXZ` (local x, z), grows
// to full size over `_duration` along `_dropScaleCurve` while it slides from
// lerp(min, max, HeadFactor) down to the min height (in-cubic), and is hidden again.
//
// Contract:
// - The routine starts each time the view is enabled, after a random part of `_interval`, and
//   checks HeadFactor before every drop: at 0.5 or lower it ends for good (until the view is
//   enabled again), so a head that drank half its fill stops after the drop on its way.
// - Disabling the view completes and kills the running drop (the drop is hidden) and ends the
//   routine. Every tween is linked to the view's object.
// - Without a drop object or spots the routine does nothing.

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Transform;
}

namespace Zorbit {

class HeadWaterDropView : public Engine::Component {
public:
    glm::vec2 _minMaxHeight{0.0f, 1.0f};
    std::vector<glm::vec2> _placesXZ;
    float _interval = 1.0f;
    float _duration = 0.5f;
    Engine::Transform* _drop = nullptr;
    Engine::AnimationCurve _dropScaleCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    float HeadFactor = 0.0f;

    // (min height, lerp(min height, max height, HeadFactor)).
    glm::vec2 CurrentMinMaxHeight() const;
    // A drop is on its way, or the routine waits for the next one.
    bool IsDripping() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Next();
    void HideDrop();
    // The drop may go first when the whole head is destroyed (children before parents).
    bool DropAlive() const;

    Engine::TweenPtr _routine;
    Engine::AliveToken _dropToken;
};

}  // namespace Zorbit
