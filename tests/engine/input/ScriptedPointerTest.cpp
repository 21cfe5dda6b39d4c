/*
 * Queues gestures on a ScriptedPointer, plays them back frame by frame through the IPointerSource
 * interface and compares the result with what a real finger would produce. A table of scripts
 * covers the order of phases, while two separate tests cover positions, deltas, finger id and
 * press time. A script is queued in full before the first frame is taken.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/ScriptedPointer.h"
#include "tests/engine/input/PointerPhasePrinter.h"

using namespace Engine;

namespace {

using P = PointerPhase;

struct Frame {
    P phase;
    glm::vec2 position;
    glm::vec2 delta;
};

// Pulls frames at 60 per second, starting at time 0, and keeps just the pointer fields the tests
// compare. Taking a frame advances the source, so a second call continues where the first stopped.
std::vector<Frame> Play(IPointerSource& source, int frames) {
    std::vector<Frame> out;
    for (int i = 0; i < frames; ++i) {
        const PointerState s =
            source.TakeFrame({720.0f, 1280.0f}, static_cast<float>(i) / 60.0f).pointer;
        out.push_back({s.phase, s.position, s.delta});
    }
    return out;
}

std::vector<P> Phases(const std::vector<Frame>& frames) {
    std::vector<P> out;
    for (const auto& f : frames) out.push_back(f.phase);
    return out;
}

// One row of the phase table: the gesture to queue and the phases expected from it, one per frame.
struct ScriptCase {
    std::string name;
    std::function<void(ScriptedPointer&)> script;
    std::vector<P> phases;
};

// GoogleTest finds this overload by argument-dependent lookup and shows the row's name when a case
// fails.
void PrintTo(const ScriptCase& row, std::ostream* os) {
    *os << row.name;
}

class ScriptedPhases : public testing::TestWithParam<ScriptCase> {};

TEST_P(ScriptedPhases, YieldExactlyTheFingersPhases) {
    ScriptedPointer pointer;
    GetParam().script(pointer);
    // The expected list also sets how many frames are played, so a gesture that runs too long
    // fails the idle check below. Rows ending in None play one frame past the release to show that
    // the pointer stays up.
    const auto frames = Play(pointer, static_cast<int>(GetParam().phases.size()));
    EXPECT_EQ(Phases(frames), GetParam().phases);
    EXPECT_TRUE(pointer.IsIdle());
}

const glm::vec2 kA{100.0f, 200.0f};
const glm::vec2 kB{130.0f, 200.0f};

INSTANTIATE_TEST_SUITE_P(
    Gestures, ScriptedPhases,
    testing::Values(
        ScriptCase{"Tap", [](ScriptedPointer& p) { p.Tap(kA); }, {P::Began, P::Ended, P::None}},
        ScriptCase{"PressThenRelease",
                   [](ScriptedPointer& p) { p.Press(kA).Release(); },
                   {P::Began, P::Ended, P::None}},
        ScriptCase{"TapsBackToBackAreNotMerged",
                   [](ScriptedPointer& p) { p.Tap(kA).Tap(kB); },
                   {P::Began, P::Ended, P::Began, P::Ended, P::None}},
        ScriptCase{"Hold",
                   [](ScriptedPointer& p) { p.Hold(kA, 3); },
                   {P::Began, P::Stationary, P::Stationary, P::Stationary, P::Ended, P::None}},
        ScriptCase{"HoldZeroFramesIsAPressAndRelease",
                   [](ScriptedPointer& p) { p.Hold(kA, 0); },
                   {P::Began, P::Ended, P::None}},
        ScriptCase{"Drag",
                   [](ScriptedPointer& p) { p.Press(kA).DragTo(kB, 3).Release(); },
                   {P::Began, P::Moved, P::Moved, P::Moved, P::Ended, P::None}},
        ScriptCase{"DragToWhereItIsIsStationary",
                   [](ScriptedPointer& p) { p.Press(kA).DragTo(kA, 2).Release(); },
                   {P::Began, P::Stationary, P::Stationary, P::Ended}},
        ScriptCase{"HoverDragBeforePressStaysNone",
                   [](ScriptedPointer& p) { p.DragTo(kB, 2).Tap(kB); },
                   {P::None, P::None, P::Began, P::Ended}},
        ScriptCase{"WaitThenTap",
                   [](ScriptedPointer& p) { p.Wait(2).Tap(kA); },
                   {P::None, P::None, P::Began, P::Ended}}),
    [](const testing::TestParamInfo<ScriptCase>& row) { return row.param.name; });

// The 30 pixels from kA to kB are split over 3 frames, so x goes 100, 110, 120, 130. The release
// adds a frame at 130 with no movement of its own.
TEST(ScriptedPointer, DragMovesEvenlyAndEndsOnTarget) {
    ScriptedPointer pointer(7);
    pointer.Press(kA).DragTo(kB, 3).Release();
    const auto frames = Play(pointer, 5);
    const std::vector<float> xs{100.0f, 110.0f, 120.0f, 130.0f, 130.0f};
    const std::vector<float> dxs{0.0f, 10.0f, 10.0f, 10.0f, 0.0f};
    for (std::size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(frames[i].position.x, xs[i]);
        EXPECT_FLOAT_EQ(frames[i].position.y, 200.0f);
        EXPECT_FLOAT_EQ(frames[i].delta.x, dxs[i]);
    }
}

TEST(ScriptedPointer, KeepsFingerIdAndPressTimeThroughThePress) {
    ScriptedPointer pointer(7);
    // Wait uses frame 0, so the press begins on frame 1 at 1 * 0.5 = 0.5 s. Two held frames
    // follow, and the release lands on frame 4, the last one the loop takes.
    pointer.Wait(1).Hold(kA, 2);
    PointerState s;
    for (int i = 0; i < 5; ++i) {
        s = pointer.TakeFrame({720.0f, 1280.0f}, static_cast<float>(i) * 0.5f).pointer;
        if (s.phase != P::None) {
            EXPECT_EQ(s.fingerId, 7);
            EXPECT_FLOAT_EQ(s.pressTime, 0.5f);  // the Began frame's time
        }
    }
    EXPECT_EQ(s.phase, P::Ended);
}

}  // namespace
