/*
 * Feeds finger events into a PointerTracker and checks the phase, position and delta that
 * TakeFrame hands back. A frame carries a single phase, so a burst of events must either spread
 * over later frames or collapse into one. Each test builds its own tracker, so no contact carries
 * over between tests.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/PointerTracker.h"
#include "tests/engine/input/PointerPhasePrinter.h"

using namespace Engine;

namespace {

using P = PointerPhase;

std::vector<P> Take(PointerTracker& t, int frames) {
    std::vector<P> out;
    for (int i = 0; i < frames; ++i) out.push_back(t.TakeFrame(0.0f).phase);
    return out;
}

TEST(PointerTracker, PressMoveAndReleaseInOneFrameAreNotLost) {
    PointerTracker t;
    t.Down({10.0f, 10.0f}, 3);
    t.Move({20.0f, 10.0f});
    t.Up({25.0f, 10.0f});
    const PointerState began = t.TakeFrame(0.0f);
    EXPECT_EQ(began.phase, P::Began);
    EXPECT_EQ(began.position, glm::vec2(10.0f, 10.0f));
    EXPECT_EQ(began.delta, glm::vec2(0.0f));
    // The queued move is folded into the release: delta is measured from the last reported
    // position, 25 - 10 = 15, not from the unreported 20.
    const PointerState ended = t.TakeFrame(0.0f);
    EXPECT_EQ(ended.phase, P::Ended);
    EXPECT_EQ(ended.position, glm::vec2(25.0f, 10.0f));
    EXPECT_EQ(ended.delta, glm::vec2(15.0f, 0.0f));
    EXPECT_EQ(ended.fingerId, 3);
    EXPECT_EQ(t.TakeFrame(0.0f).phase, P::None);
}

TEST(PointerTracker, MovesWithinAFrameAreCoalesced) {
    PointerTracker t;
    t.Down({0.0f, 0.0f}, 0);
    t.TakeFrame(0.0f);
    t.Move({5.0f, 0.0f});
    t.Move({8.0f, 4.0f});
    const PointerState s = t.TakeFrame(0.0f);
    EXPECT_EQ(s.phase, P::Moved);
    EXPECT_EQ(s.delta, glm::vec2(8.0f, 4.0f));
    EXPECT_FALSE(t.HasPending());
}

TEST(PointerTracker, CancelEndsAPressAndIsIgnoredWhenReleased) {
    PointerTracker t;
    t.Cancel();
    t.Down({1.0f, 1.0f}, 0);
    t.Cancel();
    t.Cancel();
    // Three Cancel calls yield one Canceled, because the first precedes the press and the last
    // follows its end.
    EXPECT_EQ(Take(t, 3), (std::vector<P>{P::Began, P::Canceled, P::None}));
}

TEST(PointerTracker, DownWhilePressedContinuesTheSameContact) {
    PointerTracker t;
    t.Down({1.0f, 1.0f}, 4);
    t.TakeFrame(0.0f);
    // With no Up in between, this counts as movement of finger 4, and id 9 is dropped.
    t.Down({3.0f, 1.0f}, 9);
    const PointerState s = t.TakeFrame(0.0f);
    EXPECT_EQ(s.phase, P::Moved);
    EXPECT_EQ(s.fingerId, 4);
}

}  // namespace
