#pragma once
// Application: process-wide settings the game asks of the engine.
//
// - TargetFrameRate: the frame rate the real-time loop aims for (frames per second). The game
//   sets 60 at start-up. A window's own cap still applies on top; a window opened uncapped (a
//   benchmark) ignores the target. Zero or less restores the platform default of 60.
//   Headless runs step in fixed 1/60 s frames whatever the target.

namespace Engine {

class Application {
public:
    static constexpr int kDefaultFrameRate = 60;

    static int TargetFrameRate() { return _targetFrameRate; }
    static void SetTargetFrameRate(int framesPerSecond) {
        _targetFrameRate = framesPerSecond > 0 ? framesPerSecond : kDefaultFrameRate;
    }

private:
    static inline int _targetFrameRate = kDefaultFrameRate;
};

}  // namespace Engine
