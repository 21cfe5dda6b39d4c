#pragma once
// WaterGunsService: sets up the runner's water gun for a level from the level's gun settings.
//
// A first version: choosing the gun model by the jet's strength and loading the settings into
// the shoot line arrive with the shooting. For now Setup keeps the settings and makes sure the
// runner holds a simple built-in gun, whose tank shows the first jet colour of the settings
// (when they give one). The gun is made once, under the gun container (this object when none is
// set), and kept across set-ups; CurrentGun() is null before the first Setup and once the gun
// object is destroyed.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/level/Level.h"

namespace Engine {
class Material;
class Transform;
}  // namespace Engine

namespace Zorbit {

class WaterGunsService : public Engine::Component {
public:
    // Set with the scene: the parent of the gun model (the runner's hands).
    Engine::Transform* _gunContainer = nullptr;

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
