/*
 * Turns the designer fields of coins, flasks, walls and towers into functions that place them in a
 * level instance. Each reader checks its fields once, when the file is loaded, and returns a Spawn
 * that captures the checked values or a ready template. The Spawn runs later with the level's site
 * and a pose, and what depends on the track, such as a coin line's course or a wall's width, is
 * worked out only then. RegisterTrackObjects ties the readers to their type names.
 */
#include "game/content/TrackObjectFiles.h"

#include <memory>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "game/content/ContentValidator.h"
#include "game/content/PlacedObjectRegistry.h"
#include "game/level/Level.h"
#include "game/level/Track.h"
#include "game/track/TrackTemplates.h"

namespace Zorbit {

namespace {

using Spawn = PlacedObjectRegistry::Spawn;

constexpr int kMaxLineCoins = 200;
constexpr int kMaxFlaskWater = 1000;
constexpr int kMaxFlaskCoins = 500;
constexpr int kMaxWallSegments = 12;
constexpr int kMaxChestNumber = 20;

// Gives the site's root transform as parent, so the new object belongs to that level instance.
void Place(const Engine::Template& made, const LevelSite& site, const PlacedObjectPose& pose) {
    site.Root.GetScene().Instantiate(made, pose.Position, pose.Rotation, &site.Root.GetTransform());
}

// Places `made` where the file says; the template is shared by every instance of the level.
Spawn Placing(std::shared_ptr<const Engine::Template> made) {
    // The lambda holds the shared pointer by value, which keeps the template alive as long as any
    // copy of the Spawn exists.
    return
        [made](const LevelSite& site, const PlacedObjectPose& pose) { Place(*made, site, pose); };
}

// Null when the root has no Level component or the level has no start track; both callers have a
// fallback for that.
const Track* StartTrack(const LevelSite& site) {
    const Level* level = site.Root.GetComponent<Level>();
    return level ? level->StartTrack() : nullptr;
}

void PlaceCoinLine(const LevelSite& site, const PlacedObjectPose& pose, int count, float spacing) {
    const Track* track = StartTrack(site);
    if (!track) {
        // Without a track the line runs straight along the pose's own forward axis: a spacing of 2
        // puts three coins 0, 2 and 4 units ahead of the place.
        const glm::vec3 forward = pose.Rotation * glm::vec3(0.0f, 0.0f, 1.0f);
        for (int i = 0; i < count; ++i) {
            Place(CoinTemplate(), site,
                  {pose.Position + forward * (spacing * static_cast<float>(i)), pose.Rotation});
        }
        return;
    }
    const Engine::SplinePath& spline = track->Spline();
    // The nearest spline point becomes the line's origin. The place's offset from it is split into
    // a sideways and an upward part, say 1.5 and 0.5, and each coin gets the same two parts in the
    // frame of its own sample, so the line follows bends and slopes.
    const float start = spline.Project(pose.Position);
    const Engine::SplineSample first = spline.Sample(start);
    const glm::vec3 away = pose.Position - first.position;
    const float aside = glm::dot(away, first.right);
    const float height = glm::dot(away, first.up);
    for (int i = 0; i < count; ++i) {
        // Measured from the start for each coin, not from the coin before, so rounding errors do
        // not add up along a long line.
        const Engine::SplineSample at =
            spline.Sample(spline.Travel(start, spacing * static_cast<float>(i)));
        Place(CoinTemplate(), site,
              {at.position + at.right * aside + at.up * height,
               Engine::Quaternion::LookRotation(at.forward, at.up)});
    }
}

std::optional<Spawn> ReadCoin(const ContentNode& object) {
    object.OnlyFields({"type", "at", "offset"});
    return Spawn([](const LevelSite& site, const PlacedObjectPose& pose) {
        Place(CoinTemplate(), site, pose);
    });
}

std::optional<Spawn> ReadCoinLine(const ContentNode& object) {
    object.OnlyFields({"type", "at", "offset", "count", "spacing"});
    int count = 0;
    float spacing = 0.0f;
    // Both fields are read before either result is tested, so one load reports problems in both.
    const bool counted = object.Read("count", count, 1, kMaxLineCoins);
    const bool spaced = object.Read("spacing", spacing, 0.1f, 50.0f);
    if (!counted || !spaced) return std::nullopt;
    return Spawn([count, spacing](const LevelSite& site, const PlacedObjectPose& pose) {
        PlaceCoinLine(site, pose, count, spacing);
    });
}

std::optional<Spawn> ReadCoinFlask(const ContentNode& object) {
    object.OnlyFields({"type", "at", "offset", "max", "coins"});
    // The values used when the file leaves the fields out.
    int max = 3;
    int coins = 5;
    const bool water = object.ReadOptional("max", max, 1, kMaxFlaskWater);
    const bool paid = object.ReadOptional("coins", coins, 0, kMaxFlaskCoins);
    if (!water || !paid) return std::nullopt;
    return Placing(std::make_shared<const Engine::Template>(CoinFlaskTemplate(max, coins)));
}

std::optional<Spawn> ReadSandWall(const ContentNode& object) {
    object.OnlyFields({"type", "at", "offset", "segments"});
    int segments = 3;
    if (!object.ReadOptional("segments", segments, 1, kMaxWallSegments)) return std::nullopt;
    // The wall spans the ground of the level's track, known only when an instance is built;
    // its template is made on first use and again only for another width.
    auto made = std::make_shared<std::optional<std::pair<float, Engine::Template>>>();
    // The cache sits behind a shared pointer because a Spawn can be copied: the copies then share
    // one template, and the lambda can fill it although its captures are const.
    return Spawn([segments, made](const LevelSite& site, const PlacedObjectPose& pose) {
        const Track* track = StartTrack(site);
        const float width = LevelGeometry::GroundWidth(track ? track->Width() : 3.0f);
        // An exact comparison is enough, since the same track width gives the same ground width.
        // Only the last width is kept, so levels of different widths built in turn make the
        // template anew each time.
        if (!*made || (*made)->first != width) {
            SandWallShape shape;
            shape.Segments = segments;
            shape.Width = width;
            made->emplace(width, SandWallTemplate(shape));
        }
        Place((*made)->second, site, pose);
    });
}

std::optional<Spawn> ReadSandTower(const ContentNode& object) {
    object.OnlyFields({"type", "at", "offset", "chestNumber"});
    int chestNumber = 0;
    if (!object.ReadOptional("chestNumber", chestNumber, 0, kMaxChestNumber)) return std::nullopt;
    return Placing(std::make_shared<const Engine::Template>(SandTowerTemplate(chestNumber)));
}

}  // namespace

// These strings are the "type" values of level files, so renaming one breaks the levels that use
// it.
void RegisterTrackObjects(PlacedObjectRegistry& registry) {
    registry.Register("Coin", ReadCoin);
    registry.Register("CoinLine", ReadCoinLine);
    registry.Register("CoinFlask", ReadCoinFlask);
    registry.Register("SandWall", ReadSandWall);
    registry.Register("SandTower", ReadSandTower);
}

}  // namespace Zorbit
