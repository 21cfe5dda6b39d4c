#include "game/level/DefaultLevels.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/spline/SplinePath.h"
#include "game/level/LevelTemplateBuilder.h"
#include "game/level/LevelsRewardStorage.h"
#include "game/level/LevelsStoragesStorage.h"

namespace Zorbit {

namespace {

struct DefaultLevel {
    float length;     // start-track arc length, world units
    float amplitude;  // sideways swing of the curves
    float waves;      // full swings along the track
    float width;
    glm::vec4 background;
    float distance, density, angle, rate;  // the jet's traits at the start
    int finalTracks;
    int reward;
};

// Longer, curvier and narrower as the list goes on; the jet starts a little stronger each time.
const DefaultLevel kLevels[] = {
    {60.0f, 3.0f, 0.75f, 3.0f, {0.56f, 0.80f, 0.98f, 1}, 0.20f, 0.30f, 0.20f, 0.20f, 1, 100},
    {76.0f, 4.0f, 1.00f, 3.0f, {0.99f, 0.78f, 0.64f, 1}, 0.25f, 0.30f, 0.25f, 0.25f, 1, 125},
    {92.0f, 5.0f, 1.25f, 2.8f, {0.62f, 0.90f, 0.74f, 1}, 0.30f, 0.35f, 0.25f, 0.30f, 2, 150},
    {108.0f, 5.5f, 1.50f, 2.8f, {0.78f, 0.70f, 0.98f, 1}, 0.35f, 0.35f, 0.30f, 0.35f, 2, 175},
    {124.0f, 6.0f, 1.75f, 2.6f, {0.99f, 0.62f, 0.62f, 1}, 0.40f, 0.40f, 0.30f, 0.40f, 2, 200},
    {140.0f, 6.5f, 2.00f, 2.6f, {0.50f, 0.86f, 0.88f, 1}, 0.45f, 0.40f, 0.35f, 0.45f, 3, 250},
};

constexpr float kStraightStart = 8.0f;  // the runner starts on a straight piece
constexpr float kControlSpacing = 10.0f;

const std::vector<glm::vec4> kJetColors = {{0.35f, 0.72f, 1.00f, 1.0f},
                                           {0.78f, 0.92f, 1.00f, 1.0f}};

// A straight start, then a sine swing across z; scaled so the spline is `length` long (a
// Catmull-Rom curve scales with its points, so one scale gives the exact arc length).
std::vector<glm::vec3> TrackPoints(const DefaultLevel& level) {
    std::vector<glm::vec3> points = {glm::vec3(0.0f), glm::vec3(0.0f, 0.0f, kStraightStart)};
    const float run = level.length - kStraightStart;
    const int spans = std::max(2, static_cast<int>(std::ceil(run / kControlSpacing)));
    for (int i = 1; i <= spans; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(spans);
        const float x =
            level.amplitude * std::sin(2.0f * std::numbers::pi_v<float> * level.waves * t);
        points.emplace_back(x, 0.0f, kStraightStart + run * t);
    }
    const float scale = level.length / Engine::SplinePath(points).Length();
    for (glm::vec3& p : points) p *= scale;
    return points;
}

}  // namespace

DefaultLevelContent BuildDefaultLevelContent() {
    DefaultLevelContent content;
    content.Storages = std::make_unique<LevelsStoragesStorage>();
    content.Rewards = std::make_unique<LevelsRewardStorage>();
    LevelsStorage list;
    int number = 1;
    for (const DefaultLevel& level : kLevels) {
        LevelLayout layout;
        layout.TrackPoints = TrackPoints(level);
        layout.Width = level.width;
        layout.BackgroundColor = level.background;
        layout.GunTraits = {level.distance, level.density, level.angle, level.rate, kJetColors};
        layout.FinalTrackCount = level.finalTracks;
        list._level.push_back(BuildLevelTemplate(layout, "Level " + std::to_string(number++)));
        content.Rewards->_levels.push_back({level.reward});
    }
    content.Storages->_storages.push_back(std::move(list));
    return content;
}

}  // namespace Zorbit
