#pragma once
// GunTemplates: the built-in water-gun models, one per cost step of a gun table, made from
// primitives. Each points along +z with its nozzles ending at the runner's muzzle (0, 0.03,
// 0.55 in the gun's space) and carries a WaterGun on its root. The cheaper the gun, the
// smaller and plainer: "PocketPistol" (cost 0) is a small matte pistol, "TankBlaster" (cost 1)
// adds a long tank and a second nozzle, "TripleSoaker" (cost 2) twin tanks, three nozzles and
// chrome rings, "GrandGeyser" (cost 3) a gold and chrome cannon with a great tank and five
// nozzles. Brighter colours and a stronger rim light make the dearer guns look metallic.
//
// The templates live for the whole process, so gun tables may point at them freely.

#include <string_view>
#include <vector>

namespace Engine {
class Template;
}

namespace Zorbit {

class LevelGunsStorage;

namespace GunTemplates {

// The templates from the cheapest to the grandest.
const std::vector<const Engine::Template*>& All();
// The template of that name; null for an unknown name.
const Engine::Template* Find(std::string_view name);
// A gun table of all four at costs 0, 1, 2 and 3: the runner's guns before a level gives its
// own table. Process-wide and shared: read it, never change it.
LevelGunsStorage& BuiltInStorage();

}  // namespace GunTemplates

}  // namespace Zorbit
