#pragma once
// WaterGunView: holds the runner's gun model, tilts it with his sideways position and spins it
// when the jet is boosted.
//
// Contract:
// - ChangeGun(template) makes a new model from the template under _gunContainer on every call,
//   also for the template already shown. A model already shown hands its local rotation to the
//   new one and is destroyed (at the end of the frame); the new one is CurrentGun() at once.
// - Tilt: from Awake on, whenever the agent's OffsetFactor changes and a model is shown, the
//   model's world rotation becomes Euler(its x, its y, -_rotateAnge * factor): it rolls about
//   its own forward axis, keeping its heading.
// - AnimateBoost(isPositive): a spin still running is rewound to its start and killed; then
//   _gunRotator turns in local space to (0, +360, 0) degrees (-360 for a negative boost) over
//   _animationDuration with the tween library's default ease, the full turn (beyond 360). The
//   spin dies with the rotator's object.
// - Hide() / Show() deactivate / activate the rotator's object (the model with it).
// - CurrentGun() is null before the first ChangeGun and once the model was destroyed by
//   anyone else.
// Set the fields before the view wakes (build the object inactive, or in a template).

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Template;
class Transform;
}  // namespace Engine

namespace Zorbit {

class CharacterAgent;

class WaterGunView : public Engine::Component {
public:
    // --- Set with the scene ---
    CharacterAgent* _characterAgent = nullptr;
    Engine::Transform* _gunContainer = nullptr;
    Engine::Transform* _gunRotator = nullptr;
    float _rotateAnge = 25.0f;         // degrees of roll at full sideways offset
    float _animationDuration = 0.45f;  // seconds of a boost spin

    void ChangeGun(const Engine::Template& gunTemplate);
    void AnimateBoost(bool isPositive);
    void Hide();
    void Show();
    Engine::Transform* CurrentGun() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Tilt(float offsetFactor);

    Engine::Transform* _currentGun = nullptr;
    Engine::AliveToken _currentGunAlive;
    Engine::TweenPtr _gunTween;
    Engine::CompositeDisposable _subscriptions;
};

}  // namespace Zorbit
