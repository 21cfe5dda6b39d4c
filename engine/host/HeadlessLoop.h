#pragma once
// HeadlessLoop: runs a scene without a window in fixed steps of exactly 1/60 s, as fast as the
// CPU allows. Each step calls Time::Advance(1.0 / 60.0) and then scene.Frame(). Nothing here
// reads a clock or sleeps, so a run is fully determined by the scene and the step count.

#include <functional>

namespace Engine {

class Scene;

class HeadlessLoop {
public:
    static constexpr double kStep = 1.0 / 60.0;

    static void Step(Scene& scene);
    // Runs n frames (none for n <= 0); returns the frames run.
    static int RunFrames(Scene& scene, int frames);
    // Checks `done` before every frame and stops as soon as it holds or after maxFrames
    // frames; returns the frames run (0 if `done` held at once).
    static int RunUntil(Scene& scene, const std::function<bool()>& done, int maxFrames);
    // Runs the fewest whole steps that cover `seconds` (60 for 1 s, 1 for 0.001 s).
    static int RunSeconds(Scene& scene, double seconds);
};

}  // namespace Engine
