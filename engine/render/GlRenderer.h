#pragma once
// GlRenderer: the forward renderer on OpenGL 3.3 core or OpenGL ES 3.0 (whichever the
// current context is). Create it after the host made a context current; it must be
// destroyed while that context is still current. See IRenderer for the frame
// contract.

#include <memory>
#include <string>

#include "engine/render/IRenderer.h"

namespace Engine {

class GlRenderer final : public IRenderer {
public:
    // Null (with `error` set) when the shaders cannot be built on this context.
    static std::unique_ptr<GlRenderer> Create(std::string* error = nullptr);
    ~GlRenderer() override;

    void SetViewportSize(const glm::ivec2& size) override;
    glm::ivec2 ViewportSize() const override;
    void BeginFrame(const CameraData& camera, const SceneLighting& lighting,
                    RenderTarget* target = nullptr) override;
    void Submit(const Mesh& mesh, const Material& material, const glm::mat4& model,
                std::span<const float> blendShapeWeights = {}) override;
    void SubmitParticles(std::span<const ParticleInstance> particles,
                         const Material& material) override;
    void SubmitUI(std::span<const UiQuad> quads) override;
    void EndFrame() override;
    const RenderStats& Stats() const override;
    bool ReadPixels(PixelImage& out) override;
    std::string Describe() const override;

    bool IsGles() const;

private:
    GlRenderer();
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace Engine
