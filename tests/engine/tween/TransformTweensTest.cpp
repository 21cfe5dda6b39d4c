/*
 * Checks the transform tweens on objects in a real scene: links, jumps, swings, one-axis moves,
 * turns, paths and look-at. The fixture builds the objects and steps its scene through the
 * headless loop, where 60 frames make one second, so each expected value belongs to a known frame
 * count. The groups before the look-at tests run one parameterized test over a set of cases that
 * name the tween or its space. Parents are moved, turned or scaled so that a mix-up of world and
 * local space changes the numbers. Clocks, frame events and the tween manager are global, so they
 * are reset around each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Destroy.h"
#include "engine/core/FrameEvents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/host/HeadlessLoop.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

using namespace Engine;

namespace {

// A scene with just the objects a test builds, stepped by the headless loop.
class TransformTweenScene : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        FrameEvents::Clear();
        // Comes after Clear, which also drops the handler that steps the tweens. The reset makes
        // the manager subscribe again when the next tween is made; without it, a tween could sit
        // in the manager and never move.
        TweenManager::Reset();
    }
    void TearDown() override {
        // Runs while the scene member still exists, because gtest calls TearDown before it
        // destroys the fixture. Tweens left over by a failed test are dropped here without
        // callbacks, so none of them reaches a transform or a captured local that is gone.
        TweenManager::Reset();
        FrameEvents::Clear();
        Time::Reset();
    }

    // Parents the object first and then sets local values, so position, angles and scale are all
    // in the parent's space. The returned reference points at a transform that belongs to the
    // scene's object and must not be used once that object is destroyed.
    Transform& Make(const std::string& name, Transform* parent = nullptr,
                    const glm::vec3& position = glm::vec3(0.0f),
                    const glm::vec3& euler = glm::vec3(0.0f),
                    const glm::vec3& scale = glm::vec3(1.0f)) {
        Transform& t = scene.CreateGameObject(name, parent).GetTransform();
        t.SetLocalPosition(position);
        t.SetLocalEulerAngles(euler);
        t.SetLocalScale(scale);
        return t;
    }
    // Moved, turned on two axes and scaled, so no space can pass for another.
    Transform& Parent() {
        return Make("parent", nullptr, {3.0f, 1.0f, -2.0f}, {20.0f, 90.0f, 0.0f}, glm::vec3(2.0f));
    }

    // Frame counts in the tests follow from 60 frames per second: 15 frames are a quarter of a
    // one-second tween and half of a half-second one.
    void Frames(int count) { HeadlessLoop::RunFrames(scene, count); }

    Scene scene;
};

// Compares by the distance between the two points, not per component. The bound is inclusive, so a
// tolerance of 0 is a valid request for an exact match, which the local-space cases use.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance,
                const std::string& what) {
    EXPECT_LE(glm::length(actual - expected), tolerance)
        << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ") vs ("
        << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// ---- links -------------------------------------------------------------------------

struct LinkCase {
    const char* name;
    // gtest finds this through the argument's namespace and prints the case name in failure
    // messages; without it the struct would be dumped as raw bytes.
    friend void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }
    // Receives the transform to animate and returns the handle, so one test body can drive
    // shortcuts with quite different parameters.
    std::function<TweenPtr(Transform&)> start;
};

class LinkedShortcut : public TransformTweenScene,
                       public ::testing::WithParamInterface<LinkCase> {};

// The tween runs on a child; destroying the parent takes the child with it. Frames after
// the free would be a use-after-free under ASan if any setter still ran.
TEST_P(LinkedShortcut, DiesWithTheObjectAndNeverTouchesItAgain) {
    Transform& root = Make("root", nullptr, {1.0f, 0.0f, 0.0f});
    Transform& mover = Make("mover", &root, {0.0f, 1.0f, 0.0f}, {0.0f, 10.0f, 0.0f});
    TweenPtr tween = GetParam().start(mover);
    bool killed = false, completed = false;
    // The callbacks write to locals of this test by reference, which holds because the tween is
    // expected to be dead before the test returns.
    tween->OnKill([&] { killed = true; })->OnComplete([&] { completed = true; });
    // Taken while the object exists. After the destroy step the mover reference dangles, so the
    // token is what the test asks about the object's life.
    const AliveToken token = mover.GetGameObject().GetAliveToken();

    // Each case lasts one second, so after 20 of 60 frames the tween is a third of the way in and
    // cannot have finished by itself. That makes the destroy the sole reason for it to stop.
    Frames(20);
    ASSERT_TRUE(tween->IsActive());
    Destroy(root.GetGameObject());
    Frames(1);  // the destroy step ends this frame
    EXPECT_FALSE(token.IsAlive());
    EXPECT_FALSE(tween->IsActive());
    EXPECT_TRUE(killed);
    // Death through the link counts as a kill, not as a completion: OnKill has run and OnComplete
    // must stay silent, now and later.
    EXPECT_FALSE(completed);
    EXPECT_EQ(TweenManager::Count(), 0);
    // Goes well past frame 60, where the tween would have completed, so a tween that was still
    // being stepped would show itself through the completed flag.
    Frames(90);
    EXPECT_FALSE(completed);
}

// Serves as a position, as Euler angles and as a punch strength. Its three components differ and
// none is zero, so each axis has something to do.
const glm::vec3 kFar(4.0f, 5.0f, 6.0f);

INSTANTIATE_TEST_SUITE_P(
    TransformTweens, LinkedShortcut,
    ::testing::Values(
        LinkCase{"Move", [](Transform& tr) { return Tweens::Move(tr, kFar, 1.0f); }},
        LinkCase{"LocalMove", [](Transform& tr) { return Tweens::LocalMove(tr, kFar, 1.0f); }},
        LinkCase{"MoveX", [](Transform& tr) { return Tweens::MoveX(tr, 4.0f, 1.0f); }},
        LinkCase{"LocalMoveZ", [](Transform& tr) { return Tweens::LocalMoveZ(tr, 4.0f, 1.0f); }},
        LinkCase{"Rotate", [](Transform& tr) { return Tweens::Rotate(tr, kFar, 1.0f); }},
        LinkCase{"LocalRotate360",
                 [](Transform& tr) {
                     // A full turn ends on the rotation it started from, yet the tween must stay
                     // active for its whole second. A shortcut that took equal end rotations for
                     // nothing to do would fail the IsActive check.
                     return Tweens::LocalRotate(tr, {0.0f, 360.0f, 0.0f}, 1.0f,
                                                RotateMode::FastBeyond360);
                 }},
        LinkCase{"RotateQuaternion",
                 [](Transform& tr) {
                     return Tweens::RotateQuaternion(tr, Quaternion::Euler(kFar), 1.0f);
                 }},
        LinkCase{"Scale", [](Transform& tr) { return Tweens::Scale(tr, 3.0f, 1.0f); }},
        LinkCase{"Jump", [](Transform& tr) { return Tweens::Jump(tr, kFar, 1.0f, 2, 1.0f); }},
        LinkCase{"PunchRotation",
                 [](Transform& tr) { return Tweens::PunchRotation(tr, kFar, 1.0f); }},
        LinkCase{"ShakeScale", [](Transform& tr) { return Tweens::ShakeScale(tr, 1.0f); }},
        LinkCase{"PathLookingAlong",
                 [](Transform& tr) {
                     return Tweens::Path(tr, {kFar, -kFar}, 1.0f, PathType::CatmullRom,
                                         PathOrientation::ToPath);
                 }},
        LinkCase{"LookAt", [](Transform& tr) { return Tweens::LookAt(tr, kFar, 1.0f); }}),
    [](const auto& row) { return std::string(row.param.name); });

// ---- jumps -------------------------------------------------------------------------

struct JumpCase {
    const char* name;
    friend void PrintTo(const JumpCase& c, std::ostream* os) { *os << c.name; }
    bool local;
};

class JumpShortcut : public TransformTweenScene, public ::testing::WithParamInterface<JumpCase> {};

// The parent keeps moving during the jump: the world jump still lands on its world point,
// the local one on its point in the parent's space. Mid-hop, the rise is along the
// space's own up.
TEST_P(JumpShortcut, LandsOnTheTargetInItsSpaceUnderAMovingTurnedParent) {
    const bool local = GetParam().local;
    Transform& parent = Parent();
    Transform& jumper = Make("jumper", &parent, {1.0f, 0.0f, 0.5f}, {0.0f, 30.0f, 0.0f});
    // Reads the position in the space under test, so the start, the mid-hop point and the landing
    // below are all measured in the same space as the end point.
    auto read = [&] { return local ? jumper.LocalPosition() : jumper.Position(); };
    const glm::vec3 start = read();
    const glm::vec3 end(-2.0f, 0.5f, 3.0f);
    const float power = 1.5f;
    auto tween = local ? Tweens::LocalJump(jumper, end, power, 2, 1.0f)
                       : Tweens::Jump(jumper, end, power, 2, 1.0f);
    // With a linear ease the share of time equals the share of the way, which the expected mid-hop
    // point depends on.
    tween->SetEase(Ease::Linear);

    Frames(15);  // a quarter: the top of the first hop
    // Two hops in 60 frames take 30 frames each, so frame 15 is the peak of the first one. For the
    // local case that is a quarter of the way from (1, 0, 0.5) to (-2, 0.5, 3), which is (0.25,
    // 0.125, 1.125), raised by the power of 1.5 to (0.25, 1.625, 1.125).
    const glm::vec3 top = start + (end - start) * 0.25f + glm::vec3(0.0f, power, 0.0f);
    ExpectNear(read(), top, 1e-4f, "top of the first hop");

    // Done after the peak was measured and before the landing. A world jump that had converted its
    // end point to the parent's space at the start would now land beside it.
    parent.SetLocalPosition(parent.LocalPosition() + glm::vec3(0.0f, 2.0f, 1.0f));
    parent.SetLocalRotation(Quaternion::Euler(0.0f, 15.0f, 0.0f) * parent.LocalRotation());
    Frames(50);
    EXPECT_FALSE(tween->IsActive());
    if (local) {
        // The local end is compared exactly. The world end has to pass through the parent's moved,
        // turned and scaled space and back, so it gets a small tolerance for rounding.
        EXPECT_EQ(jumper.LocalPosition(), end);
    } else {
        ExpectNear(jumper.Position(), end, 1e-5f, "world landing");
    }
}

INSTANTIATE_TEST_SUITE_P(TransformTweens, JumpShortcut,
                         ::testing::Values(JumpCase{"Jump", false}, JumpCase{"LocalJump", true}),
                         [](const auto& row) { return std::string(row.param.name); });

// ---- punch and shake ---------------------------------------------------------------

enum class Channel { Position, Rotation, Scale };

struct SwingCase {
    const char* name;
    friend void PrintTo(const SwingCase& c, std::ostream* os) { *os << c.name; }
    // The one local property the tween may change; the test holds the other two to exact equality
    // on each frame.
    Channel channel;
    std::function<TweenPtr(Transform&)> start;
};

class SwingShortcut : public TransformTweenScene,
                      public ::testing::WithParamInterface<SwingCase> {};

TEST_P(SwingShortcut, MovesOnlyItsChannelAndEndsExactlyOnTheStart) {
    Transform& parent = Parent();
    Transform& t =
        Make("swinger", &parent, {0.5f, -1.0f, 2.0f}, {10.0f, 200.0f, 35.0f}, {1.5f, 0.5f, 2.0f});
    // The start values are read back from the transform instead of reusing the literals above,
    // since setting a rotation may alter its last bits.
    const glm::vec3 position = t.LocalPosition();
    const glm::quat rotation = t.LocalRotation();
    const glm::vec3 scale = t.LocalScale();
    TweenPtr tween = GetParam().start(t);
    const Channel channel = GetParam().channel;

    bool moved = false;
    // The tweens last 0.5 s, which is 30 frames. The limit of 40 ends the loop even if a tween
    // never finishes, and the IsActive check after the loop then reports it.
    for (int frame = 0; frame < 40 && tween->IsActive(); ++frame) {
        Frames(1);
        if (channel != Channel::Position) {
            ASSERT_EQ(t.LocalPosition(), position) << frame;
        }
        if (channel != Channel::Rotation) {
            ASSERT_EQ(t.LocalRotation(), rotation) << frame;
        }
        if (channel != Channel::Scale) {
            ASSERT_EQ(t.LocalScale(), scale) << frame;
        }
        // Remembers that a difference was seen at some point, because the last frame is back on
        // the start and would look like no motion at all. Rotation needs more than half a degree,
        // so rounding does not count as movement.
        moved = moved || t.LocalPosition() != position ||
                Quaternion::Angle(t.LocalRotation(), rotation) > 0.5f || t.LocalScale() != scale;
    }
    EXPECT_TRUE(moved) << "never left the start";
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(t.LocalPosition(), position);
    // The transform re-normalizes every rotation it is given, so the start rotation
    // written back reads as a probe given that rotation once (an ulp off in general).
    Transform& probe = Make("probe");
    probe.SetLocalRotation(rotation);
    // A tween on another channel never writes the rotation, so there the untouched original must
    // match bit for bit. Only the rotation cases are compared with the probe.
    EXPECT_EQ(t.LocalRotation(), channel == Channel::Rotation ? probe.LocalRotation() : rotation);
    EXPECT_EQ(t.LocalScale(), scale);
}

const glm::vec3 kPunch(0.4f, 1.0f, -0.6f);

// Rotation punches scale the vector by 40, giving (16, 40, -24), because a turn of about one
// degree would hardly pass the half-degree threshold. The no-fade shake is here because it, too,
// has to finish exactly on the start scale.
INSTANTIATE_TEST_SUITE_P(
    TransformTweens, SwingShortcut,
    ::testing::Values(
        SwingCase{"PunchPosition", Channel::Position,
                  [](Transform& tr) { return Tweens::PunchPosition(tr, kPunch, 0.5f, 6); }},
        SwingCase{"PunchScale", Channel::Scale,
                  [](Transform& tr) { return Tweens::PunchScale(tr, kPunch, 0.5f, 6, 0.3f); }},
        SwingCase{"PunchRotation", Channel::Rotation,
                  [](Transform& tr) { return Tweens::PunchRotation(tr, kPunch * 40.0f, 0.5f, 6); }},
        SwingCase{"ShakePosition", Channel::Position,
                  [](Transform& tr) { return Tweens::ShakePosition(tr, 0.5f, kPunch, 20); }},
        SwingCase{
            "ShakeScaleNoFade", Channel::Scale,
            [](Transform& tr) { return Tweens::ShakeScale(tr, 0.5f, 0.5f, 20, 90.0f, false); }},
        SwingCase{"ShakeRotation", Channel::Rotation,
                  [](Transform& tr) { return Tweens::ShakeRotation(tr, 0.5f); }}),
    [](const auto& row) { return std::string(row.param.name); });

// ---- single-axis moves -------------------------------------------------------------

struct AxisCase {
    const char* name;
    friend void PrintTo(const AxisCase& c, std::ostream* os) { *os << c.name; }
    bool local;
    // Starts two one-axis tweens: the first on 1 s, the second on 0.5 s.
    std::function<void(Transform&)> start;
    // Both expected points are in the space the case animates. They combine two tweens with
    // different durations, so at frame 15 the first is a quarter done and the second is half done.
    glm::vec3 atQuarter;  // linear ease, 15 frames in
    glm::vec3 atEnd;
};

class AxisShortcut : public TransformTweenScene, public ::testing::WithParamInterface<AxisCase> {};

// Two tweens share one position, each on its own axis. Under a turned parent a world axis does not
// match a local one, so each step has to keep the current values of the other two axes. A tween
// that wrote back a whole position remembered from its start would undo the other's progress.
TEST_P(AxisShortcut, EachWritesOnlyItsAxisWhileAnotherMovesTheRest) {
    const AxisCase& c = GetParam();
    Transform& parent = Parent();
    Transform& t = Make("mover", &parent);
    const glm::vec3 start(1.0f, 2.0f, 3.0f);
    if (c.local) {
        t.SetLocalPosition(start);
    } else {
        t.SetPosition(start);
    }
    c.start(t);
    auto read = [&] { return c.local ? t.LocalPosition() : t.Position(); };
    Frames(15);
    ExpectNear(read(), c.atQuarter, 1e-4f, "a quarter in");
    Frames(50);
    ExpectNear(read(), c.atEnd, c.local ? 0.0f : 1e-5f, "at the end");
    EXPECT_EQ(TweenManager::Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    TransformTweens, AxisShortcut,
    ::testing::Values(AxisCase{"MoveXThenMoveY",
                               false,
                               [](Transform& tr) {
                                   // From the start (1, 2, 3), x has gone a quarter of the way to
                                   // 5 and reads 2, y has gone half of the way to -4 and reads -1,
                                   // and z stays 3.
                                   Tweens::MoveX(tr, 5.0f, 1.0f)->SetEase(Ease::Linear);
                                   Tweens::MoveY(tr, -4.0f, 0.5f)->SetEase(Ease::Linear);
                               },
                               {2.0f, -1.0f, 3.0f},
                               {5.0f, -4.0f, 3.0f}},
                      AxisCase{"MoveZThenMoveX",
                               false,
                               [](Transform& tr) {
                                   // Here z goes from 3 towards 7 and reads 4 at a quarter, while
                                   // x goes from 1 towards 0 and reads 0.5 at half.
                                   Tweens::MoveZ(tr, 7.0f, 1.0f)->SetEase(Ease::Linear);
                                   Tweens::MoveX(tr, 0.0f, 0.5f)->SetEase(Ease::Linear);
                               },
                               {0.5f, 2.0f, 4.0f},
                               {0.0f, 2.0f, 7.0f}},
                      AxisCase{"LocalMoveYThenLocalMoveZ",
                               true,
                               [](Transform& tr) {
                                   Tweens::LocalMoveY(tr, 6.0f, 1.0f)->SetEase(Ease::Linear);
                                   Tweens::LocalMoveZ(tr, 1.0f, 0.5f)->SetEase(Ease::Linear);
                               },
                               {1.0f, 3.0f, 2.0f},
                               {1.0f, 6.0f, 1.0f}}),
    [](const auto& row) { return std::string(row.param.name); });

// ---- rotation modes ----------------------------------------------------------------

struct TurnCase {
    const char* name;
    friend void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.name; }
    bool world;
    RotateMode mode;
    glm::vec3 target;
    // The sum of the small turns between frames, not the angle between start and end, which would
    // be 0 for a full turn.
    float degreesTurned;
};

class RotateShortcut : public TransformTweenScene,
                       public ::testing::WithParamInterface<TurnCase> {};

// Adds up the turn frame by frame, so a full turn cannot pass for standing still.
TEST_P(RotateShortcut, TurnsTheWayItsModeSaysAndEndsOnTheTarget) {
    const TurnCase& c = GetParam();
    // The parent is yawed by 30 degrees and the child has no rotation of its own, so the child's
    // world yaw starts at 30. A world target of 390 is therefore exactly one full turn away.
    Transform& parent = Make("parent", nullptr, {1.0f, 2.0f, 3.0f}, {0.0f, 30.0f, 0.0f});
    Transform& t = Make("spinner", &parent);
    auto read = [&] { return c.world ? t.Rotation() : t.LocalRotation(); };
    TweenPtr tween = c.world ? Tweens::Rotate(t, c.target, 1.0f, c.mode)
                             : Tweens::LocalRotate(t, c.target, 1.0f, c.mode);
    // Even speed keeps the steps small: two turns over 60 frames are 12 degrees per frame, far
    // below the half turn beyond which the angle between two rotations no longer tells the
    // distance covered.
    tween->SetEase(Ease::Linear);
    float turned = 0.0f;
    glm::quat previous = read();
    for (int frame = 0; frame < 70; ++frame) {
        Frames(1);
        turned += Quaternion::Angle(previous, read());
        previous = read();
    }
    EXPECT_FALSE(tween->IsActive());
    EXPECT_NEAR(turned, c.degreesTurned, 0.5f);
    // Compared by angle and not by components, since a quaternion and its negative are the same
    // rotation and a target of 360 or 390 degrees can come out with the opposite sign.
    EXPECT_LT(Quaternion::Angle(read(), Quaternion::Euler(c.target)), 0.05f);
}

// The same target separates the modes: for 270 degrees, Fast goes 90 the other way round, while
// FastBeyond360 covers all 270.
INSTANTIATE_TEST_SUITE_P(
    TransformTweens, RotateShortcut,
    ::testing::Values(
        TurnCase{"FastFullTurnStaysPut", false, RotateMode::Fast, {0, 360, 0}, 0.0f},
        TurnCase{"FastTakesTheShortWay", false, RotateMode::Fast, {0, 270, 0}, 90.0f},
        TurnCase{"Beyond360FullTurn", false, RotateMode::FastBeyond360, {0, 360, 0}, 360.0f},
        TurnCase{"Beyond360TheLongWay", false, RotateMode::FastBeyond360, {0, 270, 0}, 270.0f},
        TurnCase{"Beyond360TwoTurnsOnX", false, RotateMode::FastBeyond360, {720, 0, 0}, 720.0f},
        TurnCase{"WorldBeyond360FromTheParentsYaw",
                 true,
                 RotateMode::FastBeyond360,
                 {0, 390, 0},
                 360.0f},
        TurnCase{"WorldFastFromTheParentsYaw", true, RotateMode::Fast, {0, 390, 0}, 0.0f}),
    [](const auto& row) { return std::string(row.param.name); });

// ---- paths -------------------------------------------------------------------------

struct PathCase {
    const char* name;
    friend void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }
    bool local;
    PathType type;
};

class PathShortcut : public TransformTweenScene, public ::testing::WithParamInterface<PathCase> {};

TEST_P(PathShortcut, PassesEveryWaypointInItsSpace) {
    const PathCase& c = GetParam();
    Transform& parent = Parent();
    Transform& t = Make("walker", &parent, {0.5f, 0.0f, 0.0f});
    auto read = [&] { return c.local ? t.LocalPosition() : t.Position(); };
    // The start point is not in the list; the path runs from where the walker stands to the first
    // waypoint and on from there.
    const std::vector<glm::vec3> waypoints = {{2, 0, 0}, {2, 2, 1}, {0, 2, 3}, {-1, 0, 2}};
    auto tween = c.local ? Tweens::LocalPath(t, waypoints, 1.0f, c.type)
                         : Tweens::Path(t, waypoints, 1.0f, c.type);
    tween->SetEase(Ease::Linear);
    std::vector<glm::vec3> visited;
    tween->OnUpdate([&] { visited.push_back(read()); });
    Frames(70);

    // One update per frame for one second gives 60 samples, and the ten extra frames must add
    // none.
    ASSERT_EQ(visited.size(), 60u);
    float longestStep = 0.0f;
    for (std::size_t i = 1; i < visited.size(); ++i) {
        longestStep = std::max(longestStep, glm::length(visited[i] - visited[i - 1]));
    }
    for (const glm::vec3& w : waypoints) {
        float nearest = std::numeric_limits<float>::max();
        for (const glm::vec3& p : visited) nearest = std::min(nearest, glm::length(p - w));
        // A waypoint on the path lies between two neighbouring samples, so the nearer one is at
        // most about half a step away. The factor 0.55 leaves a little room for curved stretches.
        EXPECT_LE(nearest, longestStep * 0.55f)
            << "waypoint (" << w.x << ", " << w.y << ", " << w.z << ")";
    }
    ExpectNear(read(), waypoints.back(), c.local ? 0.0f : 1e-5f, "the end");
}

INSTANTIATE_TEST_SUITE_P(TransformTweens, PathShortcut,
                         ::testing::Values(PathCase{"PathLinear", false, PathType::Linear},
                                           PathCase{"PathCatmullRom", false, PathType::CatmullRom},
                                           PathCase{"LocalPathLinear", true, PathType::Linear},
                                           PathCase{"LocalPathCatmullRom", true,
                                                    PathType::CatmullRom}),
                         [](const auto& row) { return std::string(row.param.name); });

class PathOrientationShortcut : public TransformTweenScene,
                                public ::testing::WithParamInterface<bool> {};

// Forward (z) follows the straight segment in the path's own space.
TEST_P(PathOrientationShortcut, LooksAlongTheSegmentInThePathsSpace) {
    const bool local = GetParam();
    Transform& parent = Parent();
    Transform& t = Make("walker", &parent);
    auto position = [&] { return local ? t.LocalPosition() : t.Position(); };
    // Turns the z axis by the rotation of the chosen space, so the result can be compared directly
    // with the direction of a segment in that space.
    auto forward = [&] {
        return (local ? t.LocalRotation() : t.Rotation()) * glm::vec3(0.0f, 0.0f, 1.0f);
    };
    const glm::vec3 start = position();
    const glm::vec3 first = start + glm::vec3(3.0f, 0.0f, 0.0f);
    // Both segments are 3 long, so at linear ease each takes 30 frames. Frame 15 is then the
    // middle of the first and frame 45 the middle of the second, both well clear of the corner.
    const glm::vec3 second = first + glm::vec3(0.0f, 0.0f, -3.0f);
    auto tween =
        local
            ? Tweens::LocalPath(t, {first, second}, 1.0f, PathType::Linear, PathOrientation::ToPath)
            : Tweens::Path(t, {first, second}, 1.0f, PathType::Linear, PathOrientation::ToPath);
    tween->SetEase(Ease::Linear);
    Frames(15);
    ExpectNear(forward(), {1.0f, 0.0f, 0.0f}, 1e-3f, "first segment");
    Frames(30);
    ExpectNear(forward(), {0.0f, 0.0f, -1.0f}, 1e-3f, "second segment");
    Frames(20);
    ExpectNear(position(), second, 1e-5f, "the end");
}

INSTANTIATE_TEST_SUITE_P(TransformTweens, PathOrientationShortcut, ::testing::Bool(),
                         [](const auto& row) {
                             return std::string(row.param ? "LocalPath" : "Path");
                         });

// ---- look at -----------------------------------------------------------------------

TEST_F(TransformTweenScene, LookAtFacesTheTargetFromWhereTheFirstStepFindsIt) {
    Transform& parent = Parent();
    Transform& t = Make("looker", &parent, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 40.0f});
    const glm::vec3 target(10.0f, 4.0f, -6.0f);
    auto tween = Tweens::LookAt(t, target, 0.5f);
    // The direction must be worked out from this position, giving (13, 4, -11) before normalizing.
    // One taken when the tween was created would miss the target.
    t.SetPosition({-3.0f, 0.0f, 5.0f});  // before the first step
    Frames(40);
    EXPECT_FALSE(tween->IsActive());
    ExpectNear(t.Forward(), glm::normalize(target - t.Position()), 1e-4f, "forward");
    // The looker began with a 40 degree roll. A right vector at a right angle to world up shows
    // that the tween removed it.
    EXPECT_NEAR(glm::dot(t.Right(), glm::vec3(0.0f, 1.0f, 0.0f)), 0.0f, 1e-4f)
        << "no roll: right stays level";
}

TEST_F(TransformTweenScene, LookAtItsOwnPositionKeepsTheRotation) {
    Transform& t = Make("looker", nullptr, {1.0f, 2.0f, 3.0f}, {10.0f, 20.0f, 30.0f});
    const glm::quat rotation = t.Rotation();
    // The direction to the target is the zero vector, which cannot be normalized. A rotation built
    // from it could turn into NaN, and the exact comparison below would fail on that.
    auto tween = Tweens::LookAt(t, t.Position(), 0.5f);
    Frames(40);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(t.Rotation(), rotation);
}

}  // namespace
