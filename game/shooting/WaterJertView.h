#pragma once
// WaterJertView: the water jet's particle systems, driven by the runner's shoot line.
//
// Contract (every handler applies to every system of _vfxs; the handlers subscribe when the
// view wakes, so each runs once at once with the line's current values):
// - total DistanceFactor f: start speed := random between the two components of
//   _startVelocity.Evaluate(f) (the jet reaches further).
// - base AngleFactor f: the cone's angle := _shapeAngle.Evaluate(f) (the jet widens).
// - base DensityFactor f: the first burst's count := _burstCount.Evaluate(f).
// - total RateFactor: the first burst's repeat interval := CurrentCooldown.
// - jet colours 0 and 1: start colour of _vfxs[0] and _vfxs[1] (systems beyond two keep theirs).
// - Shooting true starts the emission routine, false stops it.
// The systems are never played: the routine alone emits. Each frame it runs (after the
// scripts' updates) with t from 0: when t >= CurrentCooldown every system emits
// trunc(_burstCount.Evaluate(base density)) particles; then t := (t mod cooldown) + the
// frame's scaled delta. So the first burst comes one cooldown after shooting starts, and a
// stop and restart begins again from t = 0. The first burst of each system is made when the
// view wakes if it has none.
// Set the fields before the view wakes (build the object inactive, or in a template).

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/MinMaxFloat.h"
#include "engine/math/MinMaxVector2.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/SerialDisposable.h"

namespace Engine {
class ParticleSystem;
}

namespace Zorbit {

class ShootLine;

class WaterJertView : public Engine::Component {
public:
    // --- Set with the scene ---
    ShootLine* _shootLine = nullptr;
    std::vector<Engine::ParticleSystem*> _vfxs;
    Engine::MinMaxVector2 _startVelocity{{9.0f, 11.0f}, {21.0f, 25.0f}};
    Engine::MinMaxFloat _shapeAngle{4.0f, 20.0f};
    Engine::MinMaxFloat _burstCount{3.0f, 12.0f};

    // Particles each system emits per burst now.
    int BurstParticles() const;
    bool IsEmitting() const { return _shootCoroutine.Get() != nullptr; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void StartEmission();
    void StopEmission();
    void EmissionStep();

    float _elapsed = 0.0f;
    Engine::SerialDisposable _shootCoroutine;
    Engine::CompositeDisposable _subscriptions;
};

}  // namespace Zorbit
