#pragma once
// RunLookBook: opens a window, renders the LookBookScene and optionally writes a
// screenshot — the visual check of the renderer (zorbit --lookbook).
//
// - frames > 0 renders that many frames and returns; 0 runs until the window closes.
// - The screenshot (when a path is given) is the last frame, written as PNG.
// - Fails with a one-line reason when no GL context can be had (no silent skip).

#include <string>

#include "engine/render/PixelImage.h"
#include "engine/render/RenderStats.h"

namespace Engine {

struct LookBookOptions {
    int frames = 0;
    std::string screenshotPath;
    int width = 540;
    int height = 960;
    std::string fontPath;  // empty: the default DejaVu Sans face
    bool forceGles = false;
    bool hidden = false;
    bool uncapped = false;       // benchmarks only: no frame cap and no vsync
    bool keepLastFrame = false;  // fill LookBookResult::lastFrame (tests)
    float blinkFactor = 1.0f;    // of the flashed object
};

struct LookBookResult {
    bool ok = false;
    std::string error;
    std::string glDescription;
    int framesRendered = 0;
    RenderStats lastStats;
    double averageFrameMilliseconds = 0.0;  // wall time per frame, swap and cap included
    double averageRendererCpuMilliseconds = 0.0;
    PixelImage lastFrame;
};

LookBookResult RunLookBook(const LookBookOptions& options);

}  // namespace Engine
