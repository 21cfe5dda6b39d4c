#pragma once
// RenderStats: what the last frame cost, filled in by EndFrame().

namespace Engine {

struct RenderStats {
    int drawCalls = 0;
    long long triangles = 0;
    int submittedMeshes = 0;  // Submit calls
    int submittedParticles = 0;
    int submittedUiQuads = 0;
    int instancedBatches = 0;      // opaque draws that covered more than one submit
    double cpuMilliseconds = 0.0;  // time spent inside Begin/Submit*/EndFrame
};

}  // namespace Engine
