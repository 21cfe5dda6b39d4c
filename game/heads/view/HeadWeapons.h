#pragma once
// BuildHeadWeapon: the weapon a head's hands hold at one stage, made of primitives under
// `hand` (the weapon hand): melee weapons and the staff stand along the hand's +y, the blaster
// points forwards and a little outwards.
// The stage-2 weapon (`upgraded`) is bigger, brighter and trimmed with gold. The weapon's glow,
// shown only while attacking, is appended to `attackParts`. A ranged weapon (blaster, staff)
// gets a "Muzzle" object where its shots leave, facing their way; BuildHeadWeapon returns it,
// or null for a melee weapon. RangedWeaponColor is the colour of a ranged weapon's shots.

#include <vector>

#include <glm/vec4.hpp>

#include "game/heads/HeadDescription.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Zorbit {

Engine::Transform* BuildHeadWeapon(Engine::Transform& hand, HeadWeapon weapon, bool upgraded,
                                   std::vector<Engine::GameObject*>& attackParts);
glm::vec4 RangedWeaponColor(HeadWeapon weapon, bool upgraded);

}  // namespace Zorbit
