/*
 * Turns a LevelLayout into an Engine::Template in two phases. BuildLevelTemplate first checks the
 * layout and works out what instances can share: track meshes, materials, the end pose and the
 * pose of each placed object. The closure it returns then runs once per instance, creating the
 * object tree and filling in component fields. BuildArena and BuildFinalTrack lay out their parts
 * in the local space of an object posed from the track's end, where +z continues the track's
 * heading.
 */
#include "game/level/LevelTemplateBuilder.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/TextMesh.h"
#include "engine/spline/SplinePath.h"
#include "game/level/LevelEndPlane.h"
#include "game/level/LevelGates.h"
#include "game/level/LevelHeadsContainer.h"
#include "game/level/Track.h"
#include "game/levelend/FightArena.h"
#include "game/levelend/FightArenaHeads.h"
#include "game/levelend/FightArenaPoints.h"
#include "game/levelend/FinalTrack.h"
#include "game/levelend/RoundArenaBorder.h"
#include "game/track/TrackTemplates.h"

namespace Zorbit {

namespace {

using Engine::GameObject;
using Engine::Material;
using Engine::Mesh;
using Engine::Transform;

constexpr float kSampleSpacing = 1.0f;  // world units between ground cross-sections
constexpr float kKerbRadius = 0.18f;
// The ground goes on this far behind the start, straight, so that the follow camera sees ground
// below the runner where he stands before the run.
constexpr float kLeadInLength = 14.0f;
constexpr float kArenaThickness = 0.4f;
constexpr float kArenaOverlap = 0.5f;  // the platform reaches back over the track's end
const glm::vec3 kUp(0.0f, 1.0f, 0.0f);

const glm::vec4 kGroundColor(0.98f, 0.87f, 0.66f, 1.0f);
const glm::vec4 kKerbColor(0.72f, 0.42f, 0.30f, 1.0f);
const glm::vec4 kArenaColor(0.62f, 0.80f, 0.96f, 1.0f);
const glm::vec4 kFinalGroundColor(0.96f, 0.82f, 0.58f, 1.0f);

// Two meshes, because the ground and the kerbs are drawn with different materials.
struct GroundMeshes {
    std::shared_ptr<const Mesh> ground;
    std::shared_ptr<const Mesh> kerbs;
};

// The templates' shared look: made once per template, kept alive by every instance's renderers.
struct LevelLook {
    GroundMeshes track;
    GroundMeshes leadIn;
    GroundMeshes finalTrack;
    std::shared_ptr<const Mesh> arenaPlatform;
    std::shared_ptr<const Mesh> arenaRim;
    std::shared_ptr<Material> ground;
    std::shared_ptr<Material> kerb;
    std::shared_ptr<Material> arena;
    std::shared_ptr<Material> finalGround;
};

std::shared_ptr<Material> Lit(const glm::vec4& color) {
    auto material = std::make_shared<Material>("lit");
    material->SetColor("_BaseColor", color);
    return material;
}

// A flat ribbon along the path, GroundWidth wide, and a rounded kerb just inside each edge.
GroundMeshes MakeGround(const Engine::SplinePath& path, float trackWidth) {
    const float half = LevelGeometry::GroundWidth(trackWidth) * 0.5f;
    // Rounding up keeps neighbouring cross-sections at most kSampleSpacing apart: a length of 10.5
    // gives 11 + 1 = 12 samples, so 11 gaps of about 0.95. The minimum of 2 keeps the divisor
    // count - 1 below from becoming zero.
    const int count = std::max(2, static_cast<int>(std::ceil(path.Length() / kSampleSpacing)) + 1);
    std::vector<glm::vec3> centre, left, right;
    centre.reserve(static_cast<std::size_t>(count));
    left.reserve(static_cast<std::size_t>(count));
    right.reserve(static_cast<std::size_t>(count));
    // Moving the kerb's centre line in by its own radius puts its outer side flush with the
    // ribbon's edge. For a track width of 3 the ground is 7 wide, half is 3.5, and the kerbs run
    // 3.32 from the middle.
    const float kerbOffset = half - kKerbRadius;
    // Lifting by half the radius sinks the lowest quarter of the tube into the ground: its centre
    // is at 0.09, so it reaches from about -0.09 to 0.27.
    const glm::vec3 kerbLift = kUp * (kKerbRadius * 0.5f);
    for (int i = 0; i < count; ++i) {
        const Engine::SplineSample sample =
            path.Sample(static_cast<float>(i) / static_cast<float>(count - 1));
        centre.push_back(sample.position);
        left.push_back(sample.position - sample.right * kerbOffset + kerbLift);
        right.push_back(sample.position + sample.right * kerbOffset + kerbLift);
    }
    Mesh ground = Engine::Primitives::Ribbon(centre, 2.0f * half, kUp);
    ground.name = "TrackGround";
    const float radii[] = {kKerbRadius};
    Mesh kerbs = Engine::Primitives::Tube(left, radii, 8, true);
    // Both kerbs go into one mesh, so a single renderer draws them.
    kerbs.Append(Engine::Primitives::Tube(right, radii, 8, true));
    kerbs.name = "TrackKerbs";
    return {std::make_shared<const Mesh>(std::move(ground)),
            std::make_shared<const Mesh>(std::move(kerbs))};
}

GameObject& Child(GameObject& parent, std::string name, const glm::vec3& position = glm::vec3(0),
                  const glm::quat& rotation = Engine::Quaternion::Identity) {
    // The object is created already parented, so the position and rotation set next are relative
    // to that parent.
    GameObject& child = parent.GetScene().CreateGameObject(std::move(name), &parent.GetTransform());
    child.GetTransform().SetLocalPosition(position);
    child.GetTransform().SetLocalRotation(rotation);
    return child;
}

// A pose at `position` looking at `target`, both in the parent's local space.
Transform& Pose(GameObject& parent, std::string name, const glm::vec3& position,
                const glm::vec3& target) {
    // The view direction is target minus position, so the two points must differ.
    return Child(parent, std::move(name), position,
                 Engine::Quaternion::LookRotation(target - position, kUp))
        .GetTransform();
}

// The renderer gets a child object of its own, so a mesh can be offset without moving the parent
// or its other children.
void AddRenderer(GameObject& parent, std::string name, std::shared_ptr<const Mesh> mesh,
                 std::shared_ptr<Material> material, const glm::vec3& position = glm::vec3(0)) {
    Child(parent, std::move(name), position)
        .AddComponent<Engine::MeshRenderer>(std::move(mesh), std::move(material));
}

void AddGround(GameObject& parent, const GroundMeshes& meshes,
               const std::shared_ptr<Material>& ground, const std::shared_ptr<Material>& kerb) {
    AddRenderer(parent, "Ground", meshes.ground, ground);
    AddRenderer(parent, "Kerbs", meshes.kerbs, kerb);
}

// The enemies stand in rows of kEnemiesInRow across the far half, the first row nearest the
// centre, each facing back towards the crowd's landing grid.
std::vector<FightArenaHeads::Enemy> PlaceEnemies(const std::vector<ArenaEnemy>& enemies) {
    constexpr int kEnemiesInRow = 4;
    constexpr float kSpacing = 1.7f;
    // Half a turn about y: the arena's local +z leads away from the near half, where the crowd
    // lands.
    const glm::quat towardsCrowd = Engine::Quaternion::Euler(0.0f, 180.0f, 0.0f);
    std::vector<FightArenaHeads::Enemy> placed;
    const int count = static_cast<int>(enemies.size());
    for (int i = 0; i < count; ++i) {
        const int row = i / kEnemiesInRow;
        // A short last row is centred on its own count. With six enemies, row 0 stands at x -2.55,
        // -0.85, 0.85 and 2.55, while row 1 holds two at -0.85 and 0.85, 1.7 further back.
        const int inRow = std::min(kEnemiesInRow, count - row * kEnemiesInRow);
        const float x =
            (static_cast<float>(i % kEnemiesInRow) - static_cast<float>(inRow - 1) * 0.5f) *
            kSpacing;
        const ArenaEnemy& enemy = enemies[static_cast<std::size_t>(i)];
        placed.push_back({enemy.Id, enemy.Stage,
                          glm::vec3(x, 0.0f, static_cast<float>(row) * kSpacing), towardsCrowd});
    }
    return placed;
}

FightArena& BuildArena(GameObject& root, const LevelLook& look, int pointsInRow,
                       const std::vector<ArenaEnemy>& enemies, const glm::vec3& end,
                       const glm::quat& facing) {
    constexpr float r = LevelGeometry::kArenaRadius;
    // With a radius of 8 and an overlap of 0.5 the centre lies 7.5 past the track's end, so the
    // near rim reaches half a unit back over the track and leaves no gap.
    const glm::vec3 centre = end + facing * glm::vec3(0.0f, 0.0f, r - kArenaOverlap);
    GameObject& arena = Child(root, "Arena", centre, facing);
    // The platform is lowered by half its thickness, 0.2, so that its top face, not its middle, is
    // level with the arena's origin and thus with the track's end.
    AddRenderer(arena, "Platform", look.arenaPlatform, look.arena,
                glm::vec3(0.0f, -kArenaThickness * 0.5f, 0.0f));
    AddRenderer(arena, "Rim", look.arenaRim, look.kerb);

    arena.AddComponent<RoundArenaBorder>()._radius = r - LevelGeometry::kArenaBorderInset;

    auto& fight = arena.AddComponent<FightArena>();
    // In the arena's frame the camera stands at z -22, which is 14 units outside the near rim, and
    // 18 units up, aimed at the centre.
    fight._cameraOverview =
        &Pose(arena, "CameraOverview", glm::vec3(0.0f, 18.0f, -(r + 14.0f)), glm::vec3(0.0f));
    // The enemies' origin is at local z 2 (8 * 0.25) and the landing grid's at -5.6 (-8 * 0.7), so
    // the two sides face each other across the centre.
    auto& heads = Child(arena, "FightHeads", glm::vec3(0.0f, 0.0f, r * 0.25f))
                      .AddComponent<FightArenaHeads>();
    heads._enemies = PlaceEnemies(enemies);
    fight._fightHeads = &heads;
    auto& points =
        Child(arena, "Points", glm::vec3(0.0f, 0.0f, -r * 0.7f)).AddComponent<FightArenaPoints>();
    points._countInRow = pointsInRow;
    fight._points = &points;
    arena.SetActive(false);
    return fight;
}

// --- final tracks ---

constexpr float kPlaneLength = 2.0f;  // along the lane
constexpr float kPlaneThickness = 0.08f;
constexpr float kPlaneLabelHeight = 1.4f;
constexpr float kPlaneLabelSize = 1.1f;
// Small enough that a shrunk head reads next to it; the start scale grows the later ones.
const glm::vec3 kObstacleSize(0.8f, 0.6f, 0.6f);
const glm::vec4 kObstacleColor(0.55f, 0.47f, 0.86f, 1.0f);
const glm::vec4 kPlaneColor(0.32f, 0.78f, 0.52f, 1.0f);
const glm::vec4 kPlaneLabelColor(1.0f, 1.0f, 1.0f, 1.0f);

// The final tracks' shared look: one per process, like the track objects' templates.
struct FinalTrackLook {
    Engine::Template obstacle = ObstacleTemplate(kObstacleSize, kObstacleColor);
    std::shared_ptr<Material> plane = Lit(kPlaneColor);
    std::shared_ptr<Material> blink = [] {
        auto white = std::make_shared<Material>("unlit");
        white->SetColor("_BaseColor", glm::vec4(1.0f));
        return white;
    }();
    // The face the game's other labels use, not a second bake of it.
    std::shared_ptr<const Engine::Font> font = [] {
        const std::string path = Engine::Font::FindDefaultPath();
        // Without a default font the pointer stays null, and the plane labels are given that null.
        return path.empty() ? nullptr : Engine::Font::Shared(path);
    }();
};

const FinalTrackLook& FinalLook() {
    // Built on the first call, not at program start, so the font lookup waits until a final track
    // is needed. The language guarantees a single initialisation even with concurrent first
    // callers.
    static const FinalTrackLook look;
    return look;
}

// The label above a multiplier plane, upright and facing the crowd that comes along the lane.
Engine::Template PlaneLabelTemplate() {
    // The lambda captures nothing; it fetches the shared look when a label is instantiated, so
    // copies of this template stay cheap.
    return Engine::Template("MultiplierText", [](GameObject& root) {
        root.GetTransform().SetLocalPosition(glm::vec3(0.0f, kPlaneLabelHeight, 0.0f));
        auto& label = root.AddComponent<Engine::TextMesh>();
        label.SetFont(FinalLook().font);
        label.SetColor(kPlaneLabelColor);
        label.SetFontSize(kPlaneLabelSize);
    });
}

// Pairs of planes side by side across the lane, each half its width: the left planes first, in
// running order, then the right ones, so that plane i and plane i + n / 2 make a pair.
void BuildMultipliers(GameObject& lane, const FinalTrackLayout& layout, float width) {
    GameObject& parent = Child(lane, "Multipliers");
    const FinalTrackLook& look = FinalLook();
    // One box serves both sides of the lane. The 0.1 taken off leaves a gap in the middle: with a
    // width of 3 the left plane spans x -2.95 to -0.05 and the right one 0.05 to 2.95.
    auto mesh = std::make_shared<const Mesh>(
        Engine::Primitives::Box(glm::vec3(width - 0.1f, kPlaneThickness, kPlaneLength)));
    const float sides[] = {-0.5f * width, 0.5f * width};
    // The side must stay the outer loop to keep the pairing. With three entries, children 0 to 2
    // are left and 3 to 5 right, so children 1 and 4 share a z; their names carry the same number
    // and differ in L or R.
    for (float side : sides) {
        for (std::size_t i = 0; i < layout.Multipliers.size(); ++i) {
            // Raised by half its thickness, so the plane rests on the lane instead of sinking into
            // it.
            GameObject& plane =
                Child(parent, "Multiplier " + std::to_string(i) + (side < 0.0f ? " L" : " R"),
                      glm::vec3(side, kPlaneThickness * 0.5f, layout.Multipliers[i]));
            plane.AddComponent<Engine::MeshRenderer>(mesh, look.plane);
            auto& mark = plane.AddComponent<LevelEndPlane>();
            mark._multiplierTextTemplate = PlaneLabelTemplate();
            mark._whiteBlinkMaterial = look.blink;
        }
    }
}

FinalTrack& BuildFinalTrack(GameObject& root, const LevelLook& look, int index, float length,
                            float width, const FinalTrackLayout& layout, const glm::vec3& end,
                            const glm::quat& facing) {
    GameObject& lane = Child(root, "FinalTrack " + std::to_string(index), end, facing);
    AddGround(lane, look.finalTrack, look.finalGround, look.kerb);

    auto& track = lane.AddComponent<FinalTrack>();
    // Validate has made sure this is positive. For a length of 85 the boss stands at z 80 and the
    // overview camera below at z 54, 26 units before it.
    const float bossZ = length - LevelGeometry::kBossFromEnd;
    track._prepareCameraOverview =
        &Pose(lane, "PrepareCameraOverview", glm::vec3(0.0f, 6.0f, -8.0f), glm::vec3(0, 0, 4));
    // The boss's forward runs along the lane: the crowd's drink point and the runner's place
    // in front of the boss are measured backwards from it along that forward.
    track._bossHeadPlace =
        &Child(lane, "BossHead", glm::vec3(0.0f, 0.0f, bossZ), glm::quat(1, 0, 0, 0))
             .GetTransform();
    track._bossHeadId = layout.BossHeadId;
    track._bossHeadScale = layout.BossScale;
    track._cameraOverview = &Pose(lane, "CameraOverview", glm::vec3(0.0f, 7.0f, bossZ - 26.0f),
                                  glm::vec3(0.0f, 1.5f, bossZ));

    // No obstacle, chest or coin is created here. The track receives an empty parent at the lane's
    // origin, the layout's spacing and value settings, and pointers to the templates.
    track._obstaclesParentTransform = &Child(lane, "Obstacles").GetTransform();
    track._startOffsetZ = layout.StartOffsetZ;
    track._intervalOfffsetZ = layout.IntervalOffsetZ;
    track._intervalScale = layout.IntervalScale;
    track._spawnObstacleNumber = layout.SpawnObstacleNumber;
    track._chestSpawnInterval = layout.ChestSpawnInterval;
    track._startMultiplierValue = layout.StartMultiplierValue;
    track._intervalMultiplierValue = layout.IntervalMultiplierValue;
    track._finalCoinsNumber = layout.FinalCoinsNumber;
    // Points into the static look, which lasts until the program exits, so it does not depend on
    // this level or its template.
    track._obstacleTemplate = &FinalLook().obstacle;
    track._chestTemplate = &ChestTemplate();
    track._coinTemplate = &CoinTemplate();
    BuildMultipliers(lane, layout, width);
    // The final tracks share one origin and heading, and the arena covers the same ground, so
    // leaving them active would show them inside one another.
    lane.SetActive(false);
    return track;
}

// The first broken rule throws, and the message carries the template's name so that the faulty
// layout can be found.
void Validate(const LevelLayout& layout, const std::string& name,
              const Engine::SplinePath& spline) {
    auto fail = [&](const std::string& what) {
        throw std::invalid_argument("BuildLevelTemplate(" + name + "): " + what);
    };
    if (layout.TrackPoints.size() < 2) fail("the start track needs at least two points");
    // The negated comparison also rejects NaN, which a test for <= 0 would let through. The width
    // and lane length checks use the same form.
    if (!(spline.Length() > 0.0f)) fail("the start track has no length");
    if (!(layout.Width > 0.0f)) fail("the track width must be positive");
    if (layout.FinalTrackCount < 0) fail("the final-track count must not be negative");
    // Keeps the boss in front of the lane's start: a length of exactly 5 is refused, while 5.5
    // puts it at z 0.5. The rule holds even for a layout with no final tracks.
    if (!(layout.FinalTrackLength > LevelGeometry::kBossFromEnd)) {
        fail("the final tracks must be longer than the boss's distance from their end");
    }
    if (layout.ArenaPointsInRow <= 0) fail("the arena needs at least one point in a row");
    for (const PlacedObject& object : layout.Objects) {
        // Calling an empty std::function throws std::bad_function_call, so it is caught here, with
        // the object's type named, instead of during instantiation.
        if (!object.Spawn) fail("the placed object \"" + object.Type + "\" cannot be built");
    }
}

// Flat along the track's direction, so objects stand upright on a sloping track too.
glm::quat Facing(const glm::vec3& forward) {
    glm::vec3 direction(forward.x, 0.0f, forward.z);
    // Normalising after dropping y keeps only the heading: (0.6, 0.8, 0) becomes (1, 0, 0). A
    // direction that is vertical or nearly so has no usable heading and falls back to +z, which
    // also avoids dividing by a length near zero.
    direction = glm::length(direction) > 1e-4f ? glm::normalize(direction) : glm::vec3(0, 0, 1);
    return Engine::Quaternion::LookRotation(direction, kUp);
}

}  // namespace

PlacedObjectPose PlacedObjectPoseOn(const Engine::SplinePath& track, const PlacedObject& object) {
    if (const float* percent = std::get_if<float>(&object.At)) {
        const Engine::SplineSample sample = track.Sample(*percent);
        const glm::quat facing = Facing(sample.forward);
        // The offset is turned by the heading before it is added: on a track running along +x, an
        // offset of (0, 0, 2) moves the object 2 units along +x. Its y part stays vertical on a
        // slope.
        return {sample.position + facing * object.Offset, facing};
    }
    return {std::get<glm::vec3>(object.At) + object.Offset, Engine::Quaternion::Identity};
}

// The steps before the return run once, when the template is made, so a bad layout throws here and
// not at the first instantiation.
Engine::Template BuildLevelTemplate(const LevelLayout& layout, const std::string& name) {
    Engine::SplinePath spline(layout.TrackPoints);
    Validate(layout, name, spline);

    auto look = std::make_shared<LevelLook>();
    look->track = MakeGround(spline, layout.Width);
    const Engine::SplineSample startSample = spline.Sample(0.0f);
    // A straight two-point path of 15 units, 14 behind the start and 1 into the track. It uses the
    // sample's full forward, slope included, so the ground carries on at the track's own incline.
    look->leadIn = MakeGround(
        // Overlapping the track's first metre: the same colour on the same plane shows no seam.
        Engine::SplinePath({startSample.position - startSample.forward * kLeadInLength,
                            startSample.position + startSample.forward}),
        layout.Width);
    // Built from the origin along +z in the lane's own frame, so one mesh serves all final tracks
    // and the lane object alone carries the end pose.
    look->finalTrack =
        MakeGround(Engine::SplinePath({glm::vec3(0.0f), glm::vec3(0, 0, layout.FinalTrackLength)}),
                   layout.Width);
    look->arenaPlatform = std::make_shared<const Mesh>(
        Engine::Primitives::Cylinder(LevelGeometry::kArenaRadius, kArenaThickness, 48));
    look->arenaRim = std::make_shared<const Mesh>(
        Engine::Primitives::Torus(LevelGeometry::kArenaRadius, kKerbRadius * 1.5f, 64, 8));
    look->ground = Lit(kGroundColor);
    look->kerb = Lit(kKerbColor);
    look->arena = Lit(kArenaColor);
    look->finalGround = Lit(kFinalGroundColor);

    // The level ends continue from the track's end, level with the ground.
    const Engine::SplineSample endSample = spline.Sample(1.0f);
    // Only the heading is kept, so the arena and the lanes lie horizontal even when the track ends
    // on a slope.
    const glm::quat facing = Facing(endSample.forward);
    const glm::vec3 end = endSample.position;
    std::vector<PlacedObjectPose> poses;
    for (const PlacedObject& object : layout.Objects) {
        // Must happen before the return, which moves the spline into the closure. One pose is
        // added per object, so index i matches layout.Objects[i] later.
        poses.push_back(PlacedObjectPoseOn(spline, object));
    }

    // The closure owns the layout copy, the spline and the poses, and shares the look, so it can
    // run repeatedly after this function has returned and the caller's layout is gone.
    return Engine::Template(name, [layout, spline = std::move(spline), look, end, facing,
                                   poses = std::move(poses)](GameObject& root) {
        auto& level = root.AddComponent<Level>();
        level._background = Level::BackgroundData{layout.BackgroundColor};
        // A bare pointer, null when the layout has no table. The shared_ptr in the captured layout
        // is what keeps the table alive, so the template should outlive the levels that use it.
        level._gunsSettings.Storage = layout.GunsStorage.get();
        level._gunsSettings.Traits = layout.GunTraits;

        GameObject& trackObject = Child(root, "StartTrack");
        auto& track = trackObject.AddComponent<Track>();
        // A copy, because the closure needs its own spline intact for the next instance.
        track._spline = spline;
        track._width = layout.Width;
        AddGround(trackObject, look->track, look->ground, look->kerb);
        // Ground only: the track's spline still starts at the first track point, so positions
        // along the track do not count the lead-in.
        AddGround(Child(trackObject, "LeadIn"), look->leadIn, look->ground, look->kerb);
        level._startTrack = &track;

        GameObject& heads = Child(root, "LevelHeads");
        heads.AddComponent<LevelHeadsContainer>();
        GameObject& gates = Child(root, "LevelGates");
        gates.AddComponent<LevelGates>();

        level._arena =
            &BuildArena(root, *look, layout.ArenaPointsInRow, layout.ArenaEnemies, end, facing);
        for (int i = 0; i < layout.FinalTrackCount; ++i) {
            const auto entry = static_cast<std::size_t>(i);
            // Past the end of the list the reference binds to a temporary default layout, which
            // the language keeps alive until the end of this pass through the loop. With two
            // entries and a count of three, track 2 gets the defaults.
            const FinalTrackLayout& content =
                entry < layout.FinalTracks.size() ? layout.FinalTracks[entry] : FinalTrackLayout{};
            level._finalTracks.push_back(&BuildFinalTrack(root, *look, i, layout.FinalTrackLength,
                                                          layout.Width, content, end, facing));
        }
        const LevelSite site{root, heads, gates};
        // Runs last, so a Spawn finds the track, the arena, the final tracks and both containers
        // already in place.
        for (std::size_t i = 0; i < layout.Objects.size(); ++i) {
            layout.Objects[i].Spawn(site, poses[i]);
        }
    });
}

}  // namespace Zorbit
