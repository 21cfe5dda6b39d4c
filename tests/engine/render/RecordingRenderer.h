/*
 * Stands in for a real renderer by storing what it is given. BeginFrame empties the lists and
 * keeps the camera, lighting and target, the submit methods append, and EndFrame counts the frame.
 * Each of these also adds a tag to calls, so a test can check order as well as content. The
 * records stay readable until the next BeginFrame.
 */
#pragma once
// Test helper: an IRenderer that records every call of the last frame, so tests can
// check what a scene would draw without a GPU.

#include <string>
#include <vector>

#include "engine/render/IRenderer.h"

namespace EngineTest {

class RecordingRenderer final : public Engine::IRenderer {
public:
    struct MeshSubmit {
        // Mesh and material are kept by address, so they must outlive the record and later changes
        // to them show through; model and weights are copies.
        const Engine::Mesh* mesh;
        const Engine::Material* material;
        glm::mat4 model;
        std::vector<float> weights;
    };
    struct ParticleSubmit {
        std::vector<Engine::ParticleInstance> particles;
        const Engine::Material* material;
    };

    void SetViewportSize(const glm::ivec2& size) override { viewport = size; }
    glm::ivec2 ViewportSize() const override { return viewport; }
    void BeginFrame(const Engine::CameraData& c, const Engine::SceneLighting& l,
                    Engine::RenderTarget* t = nullptr) override {
        meshes.clear();
        particles.clear();
        calls.clear();
        camera = c;
        lighting = l;
        target = t;
        calls.push_back("begin");
    }
    void Submit(const Engine::Mesh& mesh, const Engine::Material& material, const glm::mat4& model,
                std::span<const float> weights = {}) override {
        meshes.push_back({&mesh, &material, model, {weights.begin(), weights.end()}});
        calls.push_back("mesh");
    }
    void SubmitParticles(std::span<const Engine::ParticleInstance> p,
                         const Engine::Material& material) override {
        particles.push_back({{p.begin(), p.end()}, &material});
        calls.push_back("particles");
    }
    void SubmitUI(std::span<const Engine::UiQuad> quads) override {
        uiQuads += static_cast<int>(quads.size());
        calls.push_back("ui");
    }
    void EndFrame() override {
        calls.push_back("end");
        ++frames;
    }
    const Engine::RenderStats& Stats() const override { return stats; }
    bool ReadPixels(Engine::PixelImage&) override { return false; }
    std::string Describe() const override { return "recording"; }

    // Matches by address, not content, and returns the first hit or null. The pointer goes into
    // meshes, so a later Submit or BeginFrame can invalidate it.
    const MeshSubmit* FindMesh(const Engine::Mesh* mesh) const {
        for (const MeshSubmit& m : meshes) {
            if (m.mesh == mesh) return &m;
        }
        return nullptr;
    }

    glm::ivec2 viewport{400, 800};
    Engine::CameraData camera;
    Engine::SceneLighting lighting;
    Engine::RenderTarget* target = nullptr;
    std::vector<MeshSubmit> meshes;
    std::vector<ParticleSubmit> particles;
    std::vector<std::string> calls;
    // A running total: BeginFrame leaves it alone, so compare differences when drawing several
    // frames.
    int uiQuads = 0;
    int frames = 0;
    // No method here writes it; Stats() returns whatever a test has put in.
    Engine::RenderStats stats;
};

}  // namespace EngineTest
