#pragma once
// HeadDescription: one kind of head as the designers describe it in content/heads.json: its
// identity, its editor values (thirst, evolution stages, flags) and its look. BuildHeadTemplate
// turns a description into the template that levels, arenas, final tracks and the shop
// instantiate.

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

namespace Zorbit {

// The body shapes a head can have; each reads differently at a glance.
enum class HeadShape : std::int32_t {
    Round = 0,   // a ball
    Tall = 1,    // an upright egg
    Wide = 2,    // a squat, broad bun
    Square = 3,  // a rounded cube
    Pear = 4,    // narrow on top, heavy jowls
    Horned = 5,  // a ball with two horns
};

// What the head holds from a stage on (stage 1 shows Weapons[0], stage 2 Weapons[1]).
enum class HeadWeapon : std::int32_t {
    Club = 0,
    Sword = 1,
    Hammer = 2,
    Blaster = 3,  // a ranged weapon
    Staff = 4,    // a ranged weapon
};

struct HeadLook {
    HeadShape Shape = HeadShape::Round;
    glm::vec4 SkinColor{1.0f};
    glm::vec4 AccentColor{1.0f};  // hair, horns, brows
    float Size = 1.0f;            // uniform scale of the whole look
    std::vector<HeadWeapon> Weapons;  // one per stage above 0
};

struct HeadEvolveStage {
    int Health = 1;
    int Damage = 1;
    float Radius = 0.5f;
};

struct HeadDescription {
    int ID = 0;
    std::string Name;
    bool CanRanged = false;
    int ThirstMax = 1;
    int StartStage = 0;
    std::vector<HeadEvolveStage> Stages;  // index = stage; at least one
    HeadLook Look;
};

}  // namespace Zorbit
