/*
 * Simulates particles on the CPU and turns the live ones into world-space instances for drawing.
 * Each Update() passes a time step to Simulate(), which ages and moves what is alive and then lets
 * Advance() walk the emission cycle; rate, bursts and manual Emit() calls all create particles
 * through EmitNow(), which applies the cap. Two flags steer this: one for the system playing, one
 * for the cycle still emitting, and movement depends on neither. All randomness comes from one
 * generator seeded in Restart(), so the order of draws is part of the result.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"

namespace Engine {

namespace {

// A designer count as a particle count: never more than the system can hold (a huge rate or
// burst just fills it), and nothing for NaN or negative values.
int ClampedCount(float count, int maxParticles) {
    // Written as a negated comparison so that NaN, which fails every comparison, also returns 0.
    if (!(count > 0.0f)) return 0;
    const float cap = static_cast<float>(std::max(maxParticles, 0));
    // The limit is applied while the value is still a float, as converting one beyond the int
    // range is undefined.
    return static_cast<int>(std::min(count, cap));
}

}  // namespace

namespace {
constexpr float kGravity = 9.81f;
// Guards against endless loops from a zero-length cycle or repeat.
constexpr float kShortestDuration = 0.05f;
constexpr float kShortestInterval = 0.001f;
}  // namespace

void ParticleSystem::OnEnable() {
    if (main.playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    Stop(ParticleSystemStopBehavior::StopEmittingAndClear);
}

void ParticleSystem::Update() {
    Simulate(main.useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void ParticleSystem::Play() {
    // Only a running cycle blocks a new one. A system that has finished emitting starts again even
    // while old particles live, and those stay, since Restart() does not clear them.
    if (IsEmitting()) return;
    Restart();
}

void ParticleSystem::Restart() {
    _rng.SetSeed(main.autoRandomSeed ? Random::Default().NextUInt() : main.randomSeed);
    _playing = true;
    _emitting = true;
    _cycleTime = 0.0f;
    // The delay is set only here and not when a cycle loops, so it runs once per start.
    _delayLeft = std::max(main.startDelay, 0.0f);
    _rateCarry = 0.0f;
    _burstsFired.assign(emission.bursts.size(), 0);
}

void ParticleSystem::Stop(ParticleSystemStopBehavior behavior) {
    // Particles left alive go on moving and dying, because Simulate() steps them without looking
    // at these flags.
    _playing = false;
    _emitting = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) Clear();
}

void ParticleSystem::Clear() {
    // Neither flag is touched, so a playing system keeps emitting after this.
    _particles.clear();
    _instances.clear();
    _bounds = {};
}

void ParticleSystem::Emit(int count) {
    EmitNow(count);
}

void ParticleSystem::Simulate(float deltaTime) {
    // A negative step counts as zero, so time cannot run backwards.
    const float dt = std::max(deltaTime, 0.0f);
    if (dt > 0.0f && !_particles.empty()) {
        // Gravity pulls along world down, expressed in the simulation space.
        glm::vec3 gravity(0.0f, -kGravity * main.gravityModifier, 0.0f);
        // Local particles store their velocity in the object's frame, so world down has to be
        // turned into that frame before it is added.
        if (main.simulationSpace == ParticleSimulationSpace::Local) {
            gravity = GetTransform().InverseTransformDirection(gravity);
        }
        const ParticleVelocityOverLifetime& v = velocityOverLifetime;
        // The share of velocity kept this step: drag 5 over 0.1 s keeps 0.5. The floor at 0 makes
        // strong drag stop a particle instead of reversing it.
        const float keep = v.enabled ? std::max(0.0f, 1.0f - v.drag * dt) : 1.0f;
        std::size_t i = 0;
        while (i < _particles.size()) {
            Particle& p = _particles[i];
            p.age += dt;
            if (p.age >= p.lifetime) {
                // Swap-remove: order is not part of the contract, cost is.
                p = _particles.back();
                _particles.pop_back();
                // The index stays put, because the particle moved in from the back has not been
                // stepped yet.
                continue;
            }
            p.velocity += gravity * dt;
            if (v.enabled) {
                p.velocity *= keep;
                const float speed = glm::length(p.velocity);
                if (speed > v.limit && speed > 0.0f) {
                    // Dampen is the share of the excess speed removed in a step: speed 10 with
                    // limit 4 and dampen 0.5 drops to 7.
                    const float target = speed - (speed - v.limit) * Mathf::Clamp01(v.dampen);
                    p.velocity *= target / speed;
                }
            }
            p.position += p.velocity * dt;
            ++i;
        }
    }
    // Emission follows movement, so new particles are not aged by the step that made them.
    if (_playing && _emitting) Advance(dt);
    // Checked after Advance(), which may have ended the cycle and still emitted in this same step.
    // A non-looping system thus plays on until its last particle is gone.
    if (_playing && !_emitting && _particles.empty()) _playing = false;
}

void ParticleSystem::Advance(float step) {
    if (_delayLeft > 0.0f) {
        // Time left over from the delay goes to emission: a 0.5 s step against a 0.3 s delay still
        // emits for 0.2 s.
        const float used = std::min(step, _delayLeft);
        _delayLeft -= used;
        step -= used;
        if (_delayLeft > 0.0f) return;
    }
    // The burst list can be edited while playing; added entries start with nothing fired.
    if (_burstsFired.size() != emission.bursts.size()) {
        _burstsFired.resize(emission.bursts.size(), 0);
    }
    const float duration = std::max(main.duration, kShortestDuration);
    while (step > 0.0f) {
        // A step is cut at the cycle's end: with duration 1, cycle time 0.8 and a step of 0.5, the
        // slices are 0.2 and 0.3. The floor at 0 covers a duration shortened below the current
        // cycle time, which then ends the cycle at once.
        const float slice = std::max(0.0f, std::min(step, duration - _cycleTime));
        const float end = _cycleTime + slice;
        if (emission.enabled) {
            const float rate =
                std::isfinite(emission.rateOverTime) ? std::max(emission.rateOverTime, 0.0f) : 0.0f;
            // Fractions carry over so that slow rates still emit: at 10 per second and 0.016 s
            // steps the carry grows by 0.16, and the seventh step reaches 1.12, emits one and
            // keeps 0.12.
            _rateCarry += rate * slice;
            const float whole = std::floor(_rateCarry);
            _rateCarry -= whole;
            EmitNow(ClampedCount(whole, main.maxParticles));
            for (std::size_t b = 0; b < emission.bursts.size(); ++b) {
                const ParticleBurst& burst = emission.bursts[b];
                const float interval = std::max(burst.repeatInterval, kShortestInterval);
                int& fired = _burstsFired[b];
                // Zero or negative cycles repeat until the cycle ends. Several repeats can fall in
                // one slice: from time 0 at interval 0.1, a first slice of 0.35 fires at 0, 0.1,
                // 0.2 and 0.3.
                while (burst.cycles <= 0 || fired < burst.cycles) {
                    const float at = burst.time + static_cast<float>(fired) * interval;
                    // Due once the cycle time passes it: [start, end) of this slice.
                    if (at >= duration || at >= end) break;
                    ++fired;
                    EmitNow(ClampedCount(std::round(burst.count.Evaluate(_rng.NextValue())),
                                         main.maxParticles));
                }
            }
        }
        _cycleTime = end;
        step -= slice;
        if (_cycleTime >= duration) {
            // Without looping the rest of the step is dropped. With it, cycle time and burst
            // counts start over and the loop spends the remainder in the new cycle.
            if (!main.looping) {
                _emitting = false;
                return;
            }
            _cycleTime = 0.0f;
            std::fill(_burstsFired.begin(), _burstsFired.end(), 0);
        }
    }
}

// Gives a start position and a unit direction in the object's frame. With the shape disabled,
// particles start at the origin heading along +z and no random numbers are drawn.
void ParticleSystem::SampleShape(glm::vec3& position, glm::vec3& direction) {
    position = glm::vec3(0.0f);
    direction = glm::vec3(0.0f, 0.0f, 1.0f);
    if (!shape.enabled) return;
    switch (shape.shapeType) {
        case ParticleShapeType::Cone: {
            const glm::vec2 disc = _rng.NextInsideUnitCircle();
            const float r = glm::length(disc);
            // The tilt grows with the distance from the axis: at angle 30, a point halfway out
            // leans 15 degrees, and one at the centre goes straight along +z.
            const float tilt = Mathf::Clamp(shape.angle, 0.0f, 90.0f) * Mathf::Deg2Rad * r;
            const glm::vec2 out = r > 1e-6f ? disc / r : glm::vec2(0.0f);
            position = glm::vec3(disc * shape.radius, 0.0f);
            direction = glm::vec3(out * std::sin(tilt), std::cos(tilt));
            break;
        }
        case ParticleShapeType::Sphere: {
            const glm::vec3 p = _rng.NextInsideUnitSphere();
            const float r = glm::length(p);
            // A point almost at the centre has no usable direction, so a random one is drawn
            // instead of dividing by nearly zero.
            direction = r > 1e-6f ? p / r : _rng.NextOnUnitSphere();
            position = p * shape.radius;
            break;
        }
        case ParticleShapeType::Box: {
            // Only the position is random; the direction keeps the +z set above.
            position = glm::vec3(_rng.NextRange(-0.5f, 0.5f), _rng.NextRange(-0.5f, 0.5f),
                                 _rng.NextRange(-0.5f, 0.5f)) *
                       shape.boxSize;
            break;
        }
        case ParticleShapeType::Circle: {
            const glm::vec2 disc = _rng.NextInsideUnitCircle();
            const float r = glm::length(disc);
            const glm::vec2 out = r > 1e-6f ? disc / r : glm::vec2(1.0f, 0.0f);
            position = glm::vec3(disc * shape.radius, 0.0f);
            direction = glm::vec3(out, 0.0f);
            break;
        }
        case ParticleShapeType::Edge: {
            position = glm::vec3(_rng.NextRange(-1.0f, 1.0f) * shape.radius, 0.0f, 0.0f);
            direction = glm::vec3(0.0f, 1.0f, 0.0f);
            break;
        }
    }
}

void ParticleSystem::EmitNow(int count) {
    // Room is negative when the cap was lowered below the live count. Nothing is emitted then, but
    // the surplus particles live out their time.
    const int room = std::max(main.maxParticles, 0) - ParticleCount();
    count = std::min(count, room);
    if (count <= 0) return;
    // Room for the whole cap up front (no growth mid-effect), unless a designer "unlimited" cap
    // would ask for absurd memory: then grow as particles are born.
    constexpr int kLargestReserve = 1 << 16;
    // The cap is positive here, since there was room for at least one particle, so the conversion
    // to an unsigned size cannot wrap.
    const std::size_t wanted =
        static_cast<std::size_t>(std::min(main.maxParticles, kLargestReserve));
    if (_particles.capacity() < wanted) _particles.reserve(wanted);
    const bool world = main.simulationSpace == ParticleSimulationSpace::World;
    const Transform& t = GetTransform();
    for (int i = 0; i < count; ++i) {
        Particle p;
        glm::vec3 position, direction;
        // The shape is sampled before lifetime, speed, size, rotation and colour. Reordering these
        // draws, or adding one, changes what a fixed seed produces.
        SampleShape(position, direction);
        p.lifetime = std::max(main.startLifetime.Evaluate(_rng.NextValue()), 0.0f);
        const float speed = main.startSpeed.Evaluate(_rng.NextValue());
        p.startSize = main.startSize.Evaluate(_rng.NextValue());
        p.rotation = main.startRotation.Evaluate(_rng.NextValue());
        const MinMaxColor& c = main.startColor;
        p.startColor = c.mode == MinMaxColor::Mode::TwoColors
                           ? Color::Lerp(c.min, c.max, _rng.NextValue())
                           : c.min;
        // World particles are placed once at birth and do not follow the object later; local ones
        // do, as BuildInstances() applies the current matrix.
        if (world) {
            p.position = t.TransformPoint(position);
            p.velocity = t.TransformDirection(direction) * speed;
        } else {
            p.position = position;
            p.velocity = direction * speed;
        }
        _particles.push_back(p);
    }
}

std::span<const ParticleInstance> ParticleSystem::BuildInstances() {
    _instances.resize(_particles.size());
    _bounds = {};
    if (_particles.empty()) return _instances;
    const bool local = main.simulationSpace == ParticleSimulationSpace::Local;
    const glm::mat4 toWorld = local ? GetTransform().LocalToWorldMatrix() : glm::mat4(1.0f);
    const bool sizeCurve = sizeOverLifetime.enabled && !sizeOverLifetime.size.Empty();
    float largest = 0.0f;
    for (std::size_t i = 0; i < _particles.size(); ++i) {
        const Particle& p = _particles[i];
        // A zero lifetime counts as fully aged, which avoids dividing by zero.
        const float life = p.lifetime > 0.0f ? Mathf::Clamp01(p.age / p.lifetime) : 1.0f;
        ParticleInstance& out = _instances[i];
        out.position = local ? glm::vec3(toWorld * glm::vec4(p.position, 1.0f)) : p.position;
        out.size = p.startSize * (sizeCurve ? sizeOverLifetime.size.Evaluate(life) : 1.0f);
        out.color = p.startColor;
        if (colorOverLifetime.enabled) {
            out.color *= Color::Lerp(colorOverLifetime.start, colorOverLifetime.end, life);
        }
        out.rotation = p.rotation;
        _bounds.Encapsulate(out.position);
        largest = std::max(largest, std::abs(out.size));
    }
    // The box so far holds only the centres, so it grows by half the largest size: 0.2 each way
    // for size 0.4. The early return above keeps empty bounds from being padded.
    _bounds.min -= glm::vec3(largest * 0.5f);
    _bounds.max += glm::vec3(largest * 0.5f);
    return _instances;
}

}  // namespace Engine
