#pragma once
// IRenderer: the forward renderer behind everything that draws.
//
// Frame contract:
//   BeginFrame(camera, lighting[, target]) → any number of Submit / SubmitParticles /
//   SubmitUI → EndFrame().
// - Everything handed to Submit* (meshes, materials, textures) must stay alive until
//   EndFrame; nothing is drawn before it. Particle and UI spans are copied.
// - Opaque submits of one mesh and one material state (shader, base texture, blend, sides)
//   are drawn instanced, whatever their colours, flash or offsets, so repeated objects
//   cost one draw call (see DrawBatching.h); transparent submits (material blend not
//   Opaque) and particle systems are drawn after them, back to front by the distance of
//   their centre to the camera, sharing draws only where that changes no pixel. UI quads
//   come last, in submission order.
// - Blend-shape weights (index = shape of the mesh) are applied per submit; blend-shaped
//   submits of one mesh and state share a draw as well.
// - A frame with a RenderTarget draws into it instead of the screen; a frame without
//   one covers `viewportSize` pixels of the window's drawable.
// - ReadPixels() returns the last screen frame (after EndFrame, before the swap).

#include <span>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/CameraData.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleInstance.h"
#include "engine/render/PixelImage.h"
#include "engine/render/RenderStats.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/UiQuad.h"

namespace Engine {

class IRenderer {
public:
    virtual ~IRenderer() = default;

    // The size in pixels of the screen frames (the window's drawable size).
    virtual void SetViewportSize(const glm::ivec2& size) = 0;
    virtual glm::ivec2 ViewportSize() const = 0;

    virtual void BeginFrame(const CameraData& camera, const SceneLighting& lighting,
                            RenderTarget* target = nullptr) = 0;
    virtual void Submit(const Mesh& mesh, const Material& material, const glm::mat4& model,
                        std::span<const float> blendShapeWeights = {}) = 0;
    virtual void SubmitParticles(std::span<const ParticleInstance> particles,
                                 const Material& material) = 0;
    virtual void SubmitUI(std::span<const UiQuad> quads) = 0;
    virtual void EndFrame() = 0;

    virtual const RenderStats& Stats() const = 0;
    // False when there is nothing to read (the null renderer, no frame yet).
    virtual bool ReadPixels(PixelImage& out) = 0;
    // A short human description ("null", "OpenGL 3.3 core …").
    virtual std::string Describe() const = 0;
};

}  // namespace Engine
