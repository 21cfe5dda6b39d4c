#pragma once
// ParticleSystemModules: the designer settings of a ParticleSystem, grouped as designers
// know them. Plain values; the system reads them every step, so they may be changed
// while it plays (emission shape and start values affect particles born afterwards).
// Angles are degrees; times seconds; sizes, speeds and distances world units.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/math/AnimationCurve.h"
#include "engine/math/MinMaxFloat.h"

namespace Engine {

enum class ParticleSimulationSpace {
    Local,  // particles move with the emitter's transform
    World,  // particles stay where they were born
};

// A start colour: one colour, or a random blend between two per particle.
struct MinMaxColor {
    enum class Mode { Color, TwoColors };
    Mode mode = Mode::Color;
    glm::vec4 min{1.0f};  // the colour in Mode::Color
    glm::vec4 max{1.0f};

    static MinMaxColor Single(const glm::vec4& color) { return {Mode::Color, color, color}; }
    static MinMaxColor Between(const glm::vec4& a, const glm::vec4& b) {
        return {Mode::TwoColors, a, b};
    }
};

struct ParticleMainModule {
    float duration = 5.0f;  // length of one emission cycle
    bool looping = true;
    float startDelay = 0.0f;  // before the first cycle only
    MinMaxFloat startLifetime{5.0f, 5.0f};
    MinMaxFloat startSpeed{5.0f, 5.0f};
    MinMaxFloat startSize{1.0f, 1.0f};
    MinMaxColor startColor;
    MinMaxFloat startRotation{0.0f, 0.0f};
    float gravityModifier = 0.0f;  // times 9.81 downwards
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    int maxParticles = 1000;
    bool playOnAwake = true;
    bool useUnscaledTime = false;
    // With autoRandomSeed, every Play from a stopped state draws a fresh seed from the
    // process-wide Random; without it, every such Play replays randomSeed exactly.
    bool autoRandomSeed = true;
    std::uint32_t randomSeed = 0;
};

// `count` particles at `time` into the cycle, repeated `cycles` times (0 = for the rest
// of the cycle) every `repeatInterval` seconds. Repeats at or past the duration never
// fire; each loop of the cycle starts the bursts over.
struct ParticleBurst {
    float time = 0.0f;
    MinMaxFloat count{30.0f, 30.0f};
    int cycles = 1;
    float repeatInterval = 0.01f;
};

struct ParticleEmissionModule {
    bool enabled = true;
    float rateOverTime = 10.0f;  // particles per second while the cycle runs
    std::vector<ParticleBurst> bursts;
};

enum class ParticleShapeType {
    Cone,    // from a disc of `radius` in the xy plane, within `angle` of +z
    Sphere,  // from inside a ball of `radius`, straight outwards
    Box,     // from inside a box of `boxSize`, along +z
    Circle,  // from a disc of `radius` in the xy plane, outwards in that plane
    Edge,    // from a segment of length 2 * radius along x, along +y
};

struct ParticleShapeModule {
    bool enabled = true;
    ParticleShapeType shapeType = ParticleShapeType::Cone;
    float angle = 25.0f;  // cone half-angle, 0..90
    float radius = 1.0f;
    glm::vec3 boxSize{1.0f};
};

// Multiplies the start colour by a two-key gradient over the particle's life (0..1).
struct ParticleColorOverLifetime {
    bool enabled = false;
    glm::vec4 start{1.0f};
    glm::vec4 end{1.0f, 1.0f, 1.0f, 0.0f};  // an alpha fade by default
};

// Multiplies the start size by size(age / lifetime); an empty curve leaves it alone.
struct ParticleSizeOverLifetime {
    bool enabled = false;
    AnimationCurve size;
};

// Slows particles down: `drag` removes that fraction of the speed per second; above
// `limit`, `dampen` (0..1) of the excess is removed per step.
struct ParticleVelocityOverLifetime {
    bool enabled = false;
    float drag = 0.0f;
    float limit = 1e9f;
    float dampen = 1.0f;
};

}  // namespace Engine
