// zorbit: the game's executable. For now it runs an empty scene headless and reports.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/FrameEvents.h"
#include "engine/core/Time.h"

int main(int argc, char** argv) {
    int frames = 60;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--frames" && i + 1 < argc) frames = std::atoi(argv[++i]);
    }
    for (int f = 0; f < frames; ++f) Engine::Time::Advance(1.0 / 60.0);
    std::printf("zorbit: ran %d headless frames, %.2f s simulated\n", frames,
                static_cast<double>(Engine::Time::GetTime()));
    return 0;
}
