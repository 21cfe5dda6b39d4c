#pragma once
// LevelStandIn: a built level for the runner's tests: a Level object with a start track (a
// straight spline along +z of the given length, or the given points) and a heads container,
// made current in a LevelService without building it from a level template.
//
// BindLevels, MakeCurrent and ClearCurrent are the only places that know how a LevelService
// comes to hold a level.

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/di/DiContainer.h"
#include "game/level/Level.h"
#include "game/level/LevelHeadsContainer.h"
#include "game/level/LevelService.h"
#include "game/level/Track.h"

namespace RunnerTest {

// Registers the level service (and what it needs) in the runner's container.
inline void BindLevels(Engine::DiContainer& container, Zorbit::LevelService& service) {
    container.BindInstance<Zorbit::LevelService>(service);
}

inline void MakeCurrent(Zorbit::LevelService& service, Zorbit::Level& level) {
    service._current = &level;
}

// As before the first level build.
inline void ClearCurrent(Zorbit::LevelService& service) {
    service._current = nullptr;
}

struct BuiltLevel {
    Zorbit::Level* level = nullptr;
    Zorbit::Track* track = nullptr;
};

inline BuiltLevel BuildLevel(Engine::Scene& scene, std::vector<glm::vec3> points, float width,
                             const Zorbit::Level::GunsSettingsData& guns = {}) {
    Engine::GameObject& root = scene.CreateGameObject("Level");
    auto& level = root.AddComponent<Zorbit::Level>();
    Engine::GameObject& trackObject = scene.CreateGameObject("StartTrack", &root.GetTransform());
    auto& track = trackObject.AddComponent<Zorbit::Track>();
    track._spline.SetPoints(std::move(points));
    track._width = width;
    scene.CreateGameObject("Heads", &root.GetTransform())
        .AddComponent<Zorbit::LevelHeadsContainer>();
    level._startTrack = &track;
    level._gunsSettings = guns;
    return {&level, &track};
}

inline std::vector<glm::vec3> Straight(float length) {
    return {glm::vec3(0.0f), glm::vec3(0.0f, 0.0f, length)};
}

}  // namespace RunnerTest
