#pragma once
// LevelTemplateBuilder: makes a level template from a short layout, for the built-in levels
// until levels are read from content files.
//
// The template builds, under a root that carries the Level:
// - "StartTrack": the Track through the layout's points (world units: the level stands at the
//   origin), with a flat ground ribbon GroundWidth(width) wide along it and a darker rounded
//   kerb on each edge;
// - "LevelHeads" (LevelHeadsContainer) and "LevelGates" (LevelGates), empty;
// - "Arena", inactive: a round platform just past the track's end, turned along the end's
//   direction, with its FightArena camera pose ("CameraOverview", up and behind, looking at the
//   platform), "FightHeads" on the far half and the landing grid "Points" on the near half;
// - "FinalTrack 0" .. "FinalTrack N-1", inactive: straight lanes of FinalTrackLength starting at
//   the track's end, each with its FinalTrack poses: "PrepareCameraOverview" behind the start,
//   "BossHead" near the far end facing back along the lane, "CameraOverview" up and in front of
//   the boss, looking at it.
// Meshes and materials are made once per template and shared by all its instances. Fewer than
// two track points, a width that is not positive or a negative final-track count throws
// std::invalid_argument.

#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Template.h"
#include "game/level/Level.h"

namespace Zorbit {

class LevelGunsStorage;

struct LevelLayout {
    std::vector<glm::vec3> TrackPoints;  // start-track control points, in order
    float Width = 3.0f;                  // Track::_width: half the runner's lane
    glm::vec4 BackgroundColor{0.55f, 0.78f, 0.98f, 1.0f};
    Level::GunsSettingsData::GunTraits GunTraits;
    LevelGunsStorage* GunsStorage = nullptr;  // not owned; none until guns exist
    int FinalTrackCount = 1;
};

namespace LevelGeometry {
// The ground is the runner's lane (both sides) plus a margin for the kerbs.
inline constexpr float kGroundMargin = 1.0f;
inline constexpr float kArenaRadius = 8.0f;
inline constexpr float kFinalTrackLength = 85.0f;
// Distance of the boss from the final lane's far end.
inline constexpr float kBossFromEnd = 5.0f;

inline float GroundWidth(float trackWidth) {
    return 2.0f * trackWidth + kGroundMargin;
}
}  // namespace LevelGeometry

Engine::Template BuildLevelTemplate(const LevelLayout& layout, const std::string& name);

}  // namespace Zorbit
