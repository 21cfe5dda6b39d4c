#pragma once
// LevelTemplateBuilder: makes a level template from a short layout (what a level file says).
//
// The template builds, under a root that carries the Level:
// - "StartTrack": the Track through the layout's points (world units: the level stands at the
//   origin), with a flat ground ribbon GroundWidth(width) wide along it and a darker rounded
//   kerb on each edge;
// - "LevelHeads" (LevelHeadsContainer) and "LevelGates" (LevelGates);
// - "Arena", inactive: a round platform just past the track's end, turned along the end's
//   direction, with its FightArena camera pose ("CameraOverview", up and behind, looking at the
//   platform), a round border just inside its rim, "FightHeads" (FightArenaHeads) on the far
//   half with the layout's enemies in rows facing the crowd, and the landing grid "Points" on
//   the near half;
// - "FinalTrack 0" .. "FinalTrack N-1", inactive: straight lanes of FinalTrackLength starting at
//   the track's end, each with its FinalTrack poses: "PrepareCameraOverview" behind the start,
//   "BossHead" near the far end facing along the lane (the boss of the track's FinalTrackLayout
//   is made there when the track is first activated), "CameraOverview" up and in front of the
//   boss, looking at it; "Obstacles", the start of the row of obstacles and chests along the
//   lane; "Multipliers", the multiplier planes: every left plane in running order, then every
//   right one, each with its label template and the white blink material.
// - then each placed object, in the layout's order: its Spawn runs with the level's site and the
//   pose worked out from the start track (see PlacedObject).
// Meshes and materials are made once per template and shared by all its instances; the gun
// table is kept alive by the template. Fewer than two track points, a width that is not
// positive, a negative final-track count, a final-track length or arena row count that is not
// positive, or a placed object without a Spawn throws std::invalid_argument.

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Template.h"
#include "engine/spline/SplinePath.h"
#include "game/level/Level.h"
#include "game/levelend/FinalTrackLayout.h"

namespace Engine {
class GameObject;
}

namespace Zorbit {

class LevelGunsStorage;

// Where a placed object may put its objects in a level instance being built.
struct LevelSite {
    Engine::GameObject& Root;   // carries the Level
    Engine::GameObject& Heads;  // "LevelHeads"
    Engine::GameObject& Gates;  // "LevelGates"
};

// A world pose in the level (the level stands at the origin).
struct PlacedObjectPose {
    glm::vec3 Position{0.0f};
    glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// One object a level file places. At a percent of the start track (0..1 of its length) the
// object faces along the track, level with the ground, and Offset is in that frame (x to the
// right, y up, z forward); at a point, the pose is the level's own frame and Offset is added.
struct PlacedObject {
    std::string Type;
    std::variant<float, glm::vec3> At = 0.0f;
    glm::vec3 Offset{0.0f};
    std::function<void(const LevelSite&, const PlacedObjectPose&)> Spawn;
};

// The pose a placed object gets on `track` (a start track's spline).
PlacedObjectPose PlacedObjectPoseOn(const Engine::SplinePath& track, const PlacedObject& object);

// An enemy head of the arena: a head id of the collection and the stage it fights at.
struct ArenaEnemy {
    int Id = 0;
    int Stage = 0;
};

struct LevelLayout {
    std::vector<glm::vec3> TrackPoints;  // start-track control points, in order
    float Width = 3.0f;                  // Track::_width: half the runner's lane
    glm::vec4 BackgroundColor{0.55f, 0.78f, 0.98f, 1.0f};
    Level::GunsSettingsData::GunTraits GunTraits;
    // Shared by the templates that use it; none while the level's gun table is empty.
    std::shared_ptr<LevelGunsStorage> GunsStorage;
    int FinalTrackCount = 1;
    float FinalTrackLength = 85.0f;
    // What each final track holds; track i takes entry i, tracks beyond the list the defaults.
    std::vector<FinalTrackLayout> FinalTracks;
    int ArenaPointsInRow = 5;  // FightArenaPoints::_countInRow
    std::vector<ArenaEnemy> ArenaEnemies;
    std::vector<PlacedObject> Objects;
};

namespace LevelGeometry {
// The ground is the runner's lane (both sides) plus a margin for the kerbs.
inline constexpr float kGroundMargin = 1.0f;
inline constexpr float kArenaRadius = 8.0f;
// The fighters stay this far inside the arena's rim.
inline constexpr float kArenaBorderInset = 0.7f;
// Distance of the boss from the final lane's far end.
inline constexpr float kBossFromEnd = 5.0f;

inline float GroundWidth(float trackWidth) {
    return 2.0f * trackWidth + kGroundMargin;
}
}  // namespace LevelGeometry

Engine::Template BuildLevelTemplate(const LevelLayout& layout, const std::string& name);

}  // namespace Zorbit
