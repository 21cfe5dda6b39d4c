#pragma once
// AdHeadFlask: the glass jar a reward head sits on. The runner's water reaches it through its
// shootable (Shooted); the reward head fills the liquid as its thirst drains and hides the jar
// once its advert is over. While it stands, its SandWallTrigger ends the run like a sand wall.
//
// Contract:
// - The fields are set by the template that builds the jar (AdHeadFlaskTemplate.h).
// - SetFill(factor, d): every liquid's fill ("_Factor" of its own material) runs linearly from
//   where it is now to clamp01(factor) over d seconds, all together, from the next frame's
//   tweens on; a later SetFill replaces one still running. The tween dies with the jar.
// - Hide(): the trigger's object is deactivated at once (the jar no longer blocks), and the jar
//   scales to 0 over 1 second; its shootable stays (a jar of size 0 is out of every ray's way).
// - HeadPoint is the jar itself when the template gives no point.

#include <vector>

#include "engine/core/Component.h"
#include "engine/rx/Observable.h"
#include "engine/tween/Tween.h"
#include "game/shooting/WaterShootable.h"

namespace Engine {
class MeshRenderer;
class Transform;
}  // namespace Engine

namespace Zorbit {

class SandWallTrigger;

class AdHeadFlask : public Engine::Component {
public:
    static constexpr float kHideDuration = 1.0f;

    // --- Set by the template ---
    WaterShootable* _shootable = nullptr;
    SandWallTrigger* _trigger = nullptr;
    Engine::Transform* _headPoint = nullptr;
    // Renderers drawing with the "liquid" shader.
    std::vector<Engine::MeshRenderer*> _liquids;

    // Where the head sits.
    Engine::Transform& HeadPoint() const;
    Engine::Observable<WaterShootable::ShootData> Shooted() const;
    // Fills the liquid to `factor` (0 empty .. 1 full) over `fillDuration` seconds.
    void SetFill(float factor, float fillDuration);
    void Hide();

    // The fill of the first liquid, 0 without one.
    float Fill() const;

private:
    Engine::TweenPtr _fill;
};

}  // namespace Zorbit
