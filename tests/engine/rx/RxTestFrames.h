#pragma once
// Test support: a clean clock and frame registry per test, and a frame stepper that
// runs the FrameEvents phases in the scene's order.

#include <gtest/gtest.h>

#include "engine/core/FrameEvents.h"
#include "engine/core/Time.h"

namespace RxTest {

class FrameTest : public testing::Test {
protected:
    static constexpr double kStep = 1.0 / 60.0;

    void SetUp() override {
        Engine::Time::Reset();
        Engine::FrameEvents::Clear();
    }
    void TearDown() override {
        Engine::FrameEvents::Clear();
        Engine::Time::Reset();
    }

    // One frame of `seconds`: Update, Timers, Tweens, LateUpdate, EndOfFrame.
    static void Step(double seconds = kStep) {
        using Engine::FrameEvents;
        using Engine::FramePhase;
        Engine::Time::Advance(seconds);
        FrameEvents::Run(FramePhase::Update);
        FrameEvents::Run(FramePhase::Timers);
        FrameEvents::Run(FramePhase::Tweens);
        FrameEvents::Run(FramePhase::LateUpdate);
        FrameEvents::Run(FramePhase::EndOfFrame);
    }
    static void Steps(int frames, double seconds = kStep) {
        for (int i = 0; i < frames; ++i) Step(seconds);
    }
    static long long Frame() { return Engine::Time::FrameCount(); }
};

}  // namespace RxTest
