/*
 * Maps the shoot line's factors and colours onto particle settings and emits the bursts by hand.
 * Awake subscribes one handler per value; the shooting flag starts or stops a per-frame routine,
 * which counts time in _elapsed and calls Emit whenever a cooldown has passed.
 */
#include "game/shooting/WaterJertView.h"

#include <cmath>
#include <cstddef>

#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/rx/Observable.h"
#include "game/shooting/ShootLine.h"

namespace Zorbit {

namespace {

// The reference points into the burst list, so use it at once and do not keep it across changes to
// that list.
Engine::ParticleBurst& FirstBurst(Engine::ParticleSystem& vfx) {
    if (vfx.emission.bursts.empty()) vfx.emission.bursts.emplace_back();
    return vfx.emission.bursts.front();
}

}  // namespace

void WaterJertView::Awake() {
    if (!_shootLine) return;
    for (Engine::ParticleSystem* vfx : _vfxs) FirstBurst(*vfx);
    ShootLine& line = *_shootLine;
    // Made before the rate subscription, so that it has followed a rate change by the time the
    // interval reads it.
    line.CurrentCooldown();
    _subscriptions.Add(line.DistanceFactor().Subscribe([this](float f) {
        const glm::vec2 speed = _startVelocity.Evaluate(f);
        for (Engine::ParticleSystem* vfx : _vfxs) vfx->main.startSpeed = {speed.x, speed.y};
    }));
    _subscriptions.Add(line.AngleFactor().Subscribe([this](float f) {
        for (Engine::ParticleSystem* vfx : _vfxs) vfx->shape.angle = _shapeAngle.Evaluate(f);
    }));
    _subscriptions.Add(line.DensityFactor().Subscribe([this](float f) {
        const float count = _burstCount.Evaluate(f);
        for (Engine::ParticleSystem* vfx : _vfxs) FirstBurst(*vfx).count = {count, count};
    }));
    // The capture refers to the shoot line component itself, not to a local, so it stays valid
    // after Awake returns while that component lives.
    _subscriptions.Add(line.RateFactor().Subscribe([this, &line](float) {
        const float interval = line.CurrentCooldown().Value();
        for (Engine::ParticleSystem* vfx : _vfxs) FirstBurst(*vfx).repeatInterval = interval;
    }));
    for (std::size_t i = 0; i < line.JetColors().size(); ++i) {
        _subscriptions.Add(line.JetColors()[i].Subscribe([this, i](const glm::vec4& color) {
            // With a single system, colour 1 has no target and is ignored.
            if (i < _vfxs.size()) _vfxs[i]->main.startColor = Engine::MinMaxColor::Single(color);
        }));
    }
    _subscriptions.Add(line.Shooting().Subscribe([this](bool shooting) {
        if (shooting) {
            StartEmission();
        } else {
            StopEmission();
        }
    }));
}

void WaterJertView::OnDestroy() {
    _shootCoroutine.Dispose();
    _subscriptions.Dispose();
}

int WaterJertView::BurstParticles() const {
    if (!_shootLine) return 0;
    // Drops the fraction: an evaluated 7.9 emits 7 particles.
    return static_cast<int>(std::trunc(_burstCount.Evaluate(_shootLine->DensityFactor().Value())));
}

void WaterJertView::StartEmission() {
    _elapsed = 0.0f;
    // Set replaces the previous subscription, so a second start does not leave two routines
    // emitting.
    _shootCoroutine.Set(Engine::Observable<>::EveryUpdate().Subscribe([this] { EmissionStep(); }));
}

void WaterJertView::StopEmission() {
    _shootCoroutine.Set({});
}

void WaterJertView::EmissionStep() {
    const float cooldown = _shootLine->CurrentCooldown().Value();
    // At most one burst per frame: with cooldown 0.1 and _elapsed 0.25, one burst goes out and
    // 0.05 is carried, the other full period being dropped.
    if (_elapsed >= cooldown) {
        const int count = BurstParticles();
        for (Engine::ParticleSystem* vfx : _vfxs) vfx->Emit(count);
    }
    // A zero cooldown emits every frame; fmod by zero would give NaN, which fails the test above
    // from then on and ends emission.
    const float carried = cooldown > 0.0f ? std::fmod(_elapsed, cooldown) : 0.0f;
    _elapsed = carried + Engine::Time::DeltaTime();
}

}  // namespace Zorbit
