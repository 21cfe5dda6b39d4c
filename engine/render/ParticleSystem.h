#pragma once
// ParticleSystem: CPU-simulated particles drawn as camera-facing squares (see
// ParticleSystemModules for the settings).
//
// Contract:
// - Simulation steps run in the component's Update with Time::DeltaTime (or the
//   unscaled delta with main.useUnscaledTime); Simulate(dt) does one step by hand.
//   A step first ages, moves and kills the live particles, then emits; particles
//   are born at the end of the step with age 0. A particle dies once age >= lifetime.
// - Play() starts a cycle (after main.startDelay the first time) unless one is running.
//   Stop() stops emitting and lets live particles finish; Stop(StopEmittingAndClear)
//   also removes them; Clear() removes them and leaves emission alone. Emit(n) emits n
//   particles at once whether or not the system plays.
// - IsPlaying() holds from Play() until Stop(), or for a non-looping system until its
//   cycle ended and its last particle died. IsEmitting() holds while a cycle runs.
//   IsAlive() is IsEmitting() or any live particle.
// - Never more than main.maxParticles live at once: emission past the cap is dropped.
// - Deterministic: the same seed (main.autoRandomSeed false), settings and steps give
//   the same particles bit for bit.
// - With playOnAwake the system plays each time it becomes active-and-enabled; it is
//   stopped and cleared when it stops being so (a pooled effect starts fresh).
// - Particles are kept in simulation space; BuildInstances() hands them to the renderer
//   in world space and measures their world bounds.

#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/math/Bounds.h"
#include "engine/render/MaterialSlot.h"
#include "engine/render/ParticleInstance.h"
#include "engine/render/ParticleSystemModules.h"

namespace Engine {

enum class ParticleSystemStopBehavior { StopEmitting, StopEmittingAndClear };

class ParticleSystem : public Component {
public:
    struct Particle {
        glm::vec3 position{0.0f};  // simulation space
        glm::vec3 velocity{0.0f};
        float age = 0.0f;
        float lifetime = 1.0f;
        float startSize = 1.0f;
        glm::vec4 startColor{1.0f};
        float rotation = 0.0f;  // degrees
    };

    ParticleMainModule main;
    ParticleEmissionModule emission;
    ParticleShapeModule shape;
    ParticleColorOverLifetime colorOverLifetime;
    ParticleSizeOverLifetime sizeOverLifetime;
    ParticleVelocityOverLifetime velocityOverLifetime;

    void Play();
    void Stop(ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Clear();
    void Emit(int count);
    void Simulate(float deltaTime);

    bool IsPlaying() const { return _playing; }
    bool IsEmitting() const { return _playing && _emitting; }
    bool IsAlive() const { return IsEmitting() || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    const std::vector<Particle>& Particles() const { return _particles; }
    // Seconds into the current cycle (0 while the start delay runs).
    float CycleTime() const { return _cycleTime; }

    const std::shared_ptr<Material>& GetSharedMaterial() const {
        return _material.GetSharedMaterial();
    }
    void SetSharedMaterial(std::shared_ptr<Material> material) {
        _material.SetSharedMaterial(std::move(material));
    }
    Material* GetMaterial() { return _material.GetMaterial(); }
    const Material* CurrentMaterial() const { return _material.Current(); }

    // The live particles as the renderer draws them (world space); the span stays valid
    // until the next call or step. Also measures WorldBounds().
    std::span<const ParticleInstance> BuildInstances();
    // World bounds of the particles at the last BuildInstances(); empty without any.
    const Bounds& WorldBounds() const { return _bounds; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Restart();
    void Advance(float step);
    void EmitNow(int count);
    void SampleShape(glm::vec3& position, glm::vec3& direction);

    std::vector<Particle> _particles;
    std::vector<ParticleInstance> _instances;
    std::vector<int> _burstsFired;  // per burst, repeats fired in this cycle
    Bounds _bounds;
    MaterialSlot _material;
    Random _rng;
    float _cycleTime = 0.0f;
    float _delayLeft = 0.0f;
    float _rateCarry = 0.0f;
    bool _playing = false;
    bool _emitting = false;
};

}  // namespace Engine
