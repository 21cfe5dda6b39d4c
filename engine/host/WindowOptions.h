#pragma once
// WindowOptions: how the host opens the window and its GL context.
// The context is OpenGL 3.3 core, falling back to OpenGL ES 3.0; `forceGles` (or the
// environment variable ZORBIT_GLES=1) asks for ES only.

#include <string>

namespace Engine {

struct WindowOptions {
    std::string title = "Zorbit";
    int width = 540;  // window size in screen units; portrait like a phone
    int height = 960;
    bool resizable = true;
    bool hidden = false;
    bool forceGles = false;
    bool vsync = true;
    double maxFramesPerSecond = 60.0;  // our own cap on top of vsync; 0 = none
    bool debugUi = true;               // Dear ImGui debug window, toggled by F1 or `
};

}  // namespace Engine
