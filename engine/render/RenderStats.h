#pragma once
// RenderStats: what the last frame cost, filled in by EndFrame().

namespace Engine {

// Draw calls of one frame by what they drew; the fields add up to RenderStats::drawCalls.
struct DrawCallKinds {
    int sky = 0;
    int opaque = 0;       // opaque meshes without blend shapes (lit, unlit, liquid)
    int blendShapes = 0;  // meshes drawn with blend-shape weights, opaque or not
    int transparent = 0;  // other alpha / additive meshes (lines, the hose, glass)
    int labels = 0;       // textured transparent unlit meshes (3D text)
    int shadows = 0;      // blob shadows
    int particles = 0;
    int ui = 0;  // UI quads and UI text
};

struct RenderStats {
    int drawCalls = 0;
    long long triangles = 0;
    int submittedMeshes = 0;  // Submit calls
    int submittedParticles = 0;
    int submittedUiQuads = 0;
    int instancedBatches = 0;      // mesh draws that covered more than one submit
    double cpuMilliseconds = 0.0;  // time spent inside Begin/Submit*/EndFrame
    DrawCallKinds calls;
};

}  // namespace Engine
