#pragma once
// Hose: sends bulges of water along the hose's tube in time with the shots, from its last point
// (behind the runner) to its first (the gun).
//
// Contract:
// - From Awake on it follows the shoot line's Shooting: true starts the bulge routine, false
//   stops it and the keys stay where they are.
// - Bulge routine, t from 0 with a first-cycle flag, each frame (after the scripts' updates):
//   c = CurrentCooldown; offset = lerp(_minMaxOffset.x, .y, RateFactor); size =
//   _hoseSize(RateFactor); after the first cycle only, SetForKey(0, -t / c, offset, size) (the
//   last bulge leaving at the gun); SetForKey(1, 1 - t / c, offset, size) (the current bulge
//   running from the last point towards the first); then t += the scaled delta, the flag
//   clears once t >= c, and t := t mod c. A restart begins again at the last point with only
//   key 1 moving for a cycle.
// - SetForKey(key, factor, offset, size): the key's start := clamp(factor, _minMaxSpline), its
//   end := clamp(factor + offset, _minMaxSpline), its size := size; then the rope's tube takes
//   the new size profile (HoseSizeModifier) and shows it when it is next built (drawn). The
//   modifier holds two keys from the start (both empty, at 0); a key beyond them is an error
//   (std::out_of_range).
// Set the fields before the hose wakes (build the object inactive, or in a template).

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/math/AnimationCurve.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/SerialDisposable.h"
#include "game/shooting/HoseSizeModifier.h"

namespace Zorbit {

class BaseRope;
class ShootLine;

class Hose : public Engine::Component {
public:
    Hose();

    // --- Set with the scene ---
    ShootLine* _shootable = nullptr;
    // The rope whose tube generator draws the hose; its size keys are written here.
    BaseRope* _splineMesh = nullptr;
    glm::vec2 _minMaxOffset{0.08f, 0.14f};  // bulge length (fraction of the path) at rate 0, 1
    glm::vec2 _minMaxSpline{0.0f, 1.0f};    // the range key positions are clamped into
    Engine::AnimationCurve _hoseSize;       // rate factor -> bulge size (times the tube radius)

    void SetForKey(int key, float factor, float offset, float size);
    const HoseSizeModifier& SizeModifier() const { return _sizeModifier; }
    bool IsRunning() const { return _shootCoroutine.Get() != nullptr; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void StartBulges();
    void BulgeStep();
    void SetKey(int key, float factor, float offset, float size);
    void ApplySizes();

    HoseSizeModifier _sizeModifier;
    float _elapsed = 0.0f;
    bool _firstCycle = true;
    Engine::SerialDisposable _shootCoroutine;
    Engine::CompositeDisposable _subscriptions;
};

}  // namespace Zorbit
