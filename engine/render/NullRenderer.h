#pragma once
// NullRenderer: the headless backend. Accepts every call, draws nothing, never touches
// GL; counts submits so that headless runs can still report what would be drawn.

#include "engine/render/IRenderer.h"

namespace Engine {

class NullRenderer final : public IRenderer {
public:
    void SetViewportSize(const glm::ivec2& size) override { _viewport = size; }
    glm::ivec2 ViewportSize() const override { return _viewport; }

    void BeginFrame(const CameraData&, const SceneLighting&, RenderTarget* = nullptr) override {
        _pending = {};
    }
    void Submit(const Mesh& mesh, const Material&, const glm::mat4&,
                std::span<const float> = {}) override {
        ++_pending.submittedMeshes;
        _pending.triangles += static_cast<long long>(mesh.TriangleCount());
    }
    void SubmitParticles(std::span<const ParticleInstance> particles, const Material&) override {
        _pending.submittedParticles += static_cast<int>(particles.size());
    }
    void SubmitUI(std::span<const UiQuad> quads) override {
        _pending.submittedUiQuads += static_cast<int>(quads.size());
    }
    void EndFrame() override { _stats = _pending; }

    const RenderStats& Stats() const override { return _stats; }
    bool ReadPixels(PixelImage&) override { return false; }
    std::string Describe() const override { return "null"; }

private:
    glm::ivec2 _viewport{540, 960};
    RenderStats _pending;
    RenderStats _stats;
};

}  // namespace Engine
