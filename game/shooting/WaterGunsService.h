#pragma once
// WaterGunsService: sets up the runner's water gun for a level from the level's gun settings.
//
// Setup loads the level's jet traits into the runner's shoot line (when _waterShooter is set):
// distance, density, angle and rate factors, then the jet colours (the first ones the line
// holds; surplus colours of the settings are left out), and makes the shooter's water clean
// again (when _shooter is set).
//
// A first version of the gun itself: choosing the gun model by the jet's strength arrives with
// the jet's look. For now Setup keeps the settings and makes sure the runner holds a simple
// built-in gun, whose tank shows the first jet colour of the settings (when they give one). The
// gun is made once, under the gun container (this object when none is set), and kept across
// set-ups; CurrentGun() is null before the first Setup and once the gun object is destroyed.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/level/Level.h"

namespace Engine {
class Material;
class Transform;
}  // namespace Engine

namespace Zorbit {

class CharacterShooter;
class ShootLine;

class WaterGunsService : public Engine::Component {
public:
    // Set with the scene: the parent of the gun model (the runner's hands).
    Engine::Transform* _gunContainer = nullptr;
    // Set with the scene: the runner's shoot line and shooter.
    ShootLine* _waterShooter = nullptr;
    CharacterShooter* _shooter = nullptr;

    void Setup(const Level::GunsSettingsData& settings);
    Engine::Transform* CurrentGun() const;
    // The settings of the last Setup.
    const Level::GunsSettingsData& Settings() const { return _settings; }

private:
    void BuildGun();

    Level::GunsSettingsData _settings;
    Engine::Transform* _gun = nullptr;
    Engine::AliveToken _gunToken;
    Engine::Material* _tank = nullptr;
};

}  // namespace Zorbit
