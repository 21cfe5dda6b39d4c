#pragma once
// A clean tween world per test: clocks at zero, no frame handlers, no tweens. Frame()
// plays one frame the way the loop does for the tween engine.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/FrameEvents.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace TweenTesting {

class TweenFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Time::Reset();
        Engine::FrameEvents::Clear();
        Engine::TweenManager::Reset();
    }
    void TearDown() override {
        Engine::TweenManager::Reset();
        Engine::FrameEvents::Clear();
        Engine::Time::Reset();
    }

    static void Frame(double seconds = 1.0 / 60.0) {
        Engine::Time::Advance(seconds);
        Engine::FrameEvents::Run(Engine::FramePhase::Tweens);
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    static long long Now() { return Engine::Time::FrameCount(); }

    // "name@frame" entries, in the order things happened.
    std::vector<std::string> log;
    Engine::Tween::Callback Record(const std::string& name) {
        return [this, name] { log.push_back(name + "@" + std::to_string(Now())); };
    }
};

// An object whose destruction tests trigger by hand.
struct Destroyable : Engine::Object {
    using Engine::Object::MarkDestroyed;
    using Engine::Object::Object;
};

// A float property with an accessor pair, counting writes.
struct Property {
    float value = 0.0f;
    int writes = 0;
    Engine::TweenGetter<float> Get() {
        return [this] { return value; };
    }
    Engine::TweenSetter<float> Set() {
        return [this](const float& v) {
            value = v;
            ++writes;
        };
    }
};

}  // namespace TweenTesting
