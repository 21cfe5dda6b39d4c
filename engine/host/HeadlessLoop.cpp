/*
 * Drives a scene by moving Time on one fixed step before each Frame; the run methods differ only
 * in how they choose the number of steps.
 */
#include "engine/host/HeadlessLoop.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace Engine {

void HeadlessLoop::Step(Scene& scene) {
    Time::Advance(kStep);
    scene.Frame();
}

int HeadlessLoop::RunFrames(Scene& scene, int frames) {
    int run = 0;
    for (; run < frames; ++run) Step(scene);
    return run;
}

int HeadlessLoop::RunUntil(Scene& scene, const std::function<bool()>& done, int maxFrames) {
    int run = 0;
    // The limit is tested first, so done is not called again once maxFrames is reached.
    while (run < maxFrames && !done()) {
        Step(scene);
        ++run;
    }
    return run;
}

int HeadlessLoop::RunSeconds(Scene& scene, double seconds) {
    if (seconds <= 0.0) return 0;
    // The tolerance keeps 1.0 s at 60 steps despite 1/60 not being exact in binary.
    const int frames = static_cast<int>(std::ceil(seconds / kStep - 1e-9));
    return RunFrames(scene, frames);
}

}  // namespace Engine
