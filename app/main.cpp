// zorbit: the game's executable. For now it runs an empty scene headless and reports.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/host/HeadlessLoop.h"

int main(int argc, char** argv) {
    int frames = 60;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--frames" && i + 1 < argc) frames = std::atoi(argv[++i]);
    }
    Engine::Scene scene;
    const int run = Engine::HeadlessLoop::RunFrames(scene, frames);
    std::printf("zorbit: ran %d headless frames, %.2f s simulated\n", run,
                static_cast<double>(Engine::Time::GetTime()));
    return 0;
}
