#pragma once
// LevelStandIn: levels for the runner's tests: a level with a start track (a straight spline
// along +z of the given length, or the given points) and a heads container.
// - BuildLevel makes such a level object directly, for tests without a level service.
// - LevelTemplate describes the same level as a template, which a LevelService builds (see
//   RunnerFixture), as the game does.

#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "game/level/Level.h"
#include "game/level/LevelHeadsContainer.h"
#include "game/level/Track.h"

namespace RunnerTest {

struct BuiltLevel {
    Zorbit::Level* level = nullptr;
    Zorbit::Track* track = nullptr;
};

// Fills `root` (a new object) as a level with its start track.
inline BuiltLevel FillLevel(Engine::GameObject& root, std::vector<glm::vec3> points, float width,
                            const Zorbit::Level::GunsSettingsData& guns) {
    auto& level = root.AddComponent<Zorbit::Level>();
    Engine::Scene& scene = root.GetScene();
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

inline BuiltLevel BuildLevel(Engine::Scene& scene, std::vector<glm::vec3> points, float width,
                             const Zorbit::Level::GunsSettingsData& guns = {}) {
    return FillLevel(scene.CreateGameObject("Level"), std::move(points), width, guns);
}

inline Engine::Template LevelTemplate(std::vector<glm::vec3> points, float width,
                                      const Zorbit::Level::GunsSettingsData& guns = {}) {
    return Engine::Template("Level", [points, width, guns](Engine::GameObject& root) {
        FillLevel(root, points, width, guns);
    });
}

inline std::vector<glm::vec3> Straight(float length) {
    return {glm::vec3(0.0f), glm::vec3(0.0f, 0.0f, length)};
}

}  // namespace RunnerTest
