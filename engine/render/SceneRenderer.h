#pragma once
// SceneRenderer: draws a Scene through an IRenderer — the bridge from components to the
// low-level renderer.
//
// Render() contract:
// - Without a camera (none given and no Camera::Main()) nothing is drawn and it returns
//   false. The frame goes into `target`, else the camera's target texture, else the
//   screen; for the screen, Camera::SetScreenSize(renderer.ViewportSize()) first.
// - CameraData comes from the camera; SceneLighting from Light::Main() and
//   RenderSettings (fog colour: the horizon of the camera's background by default).
// - The scene's objects are walked in hierarchy order; inactive subtrees are skipped.
//   On each object the first MeshRenderer (or SkinnedMeshRenderer, with its weights),
//   LineRenderer, ParticleSystem, TextMesh and BlobShadow are submitted when
//   active-and-enabled, have something to draw, and their world bounds touch the view
//   frustum (the rest count as culled and cost no submit).
// - Renderers without a material draw with this SceneRenderer's defaults: white lit
//   meshes, white unlit alpha lines, soft alpha particles.
// - After the 3D submits the UI pass (if set) runs, then EndFrame.
// - Steady state allocates nothing.

#include <functional>
#include <memory>

#include <glm/glm.hpp>

#include "engine/math/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraData.h"
#include "engine/render/IRenderer.h"
#include "engine/render/Material.h"

namespace Engine {

class GameObject;
class Scene;

struct SceneRenderCounters {
    int submitted = 0;  // Submit and SubmitParticles calls made
    int culled = 0;     // renderers outside the view frustum
    int particles = 0;  // particles handed to the renderer
};

class SceneRenderer {
public:
    // Runs after the 3D submits, before EndFrame, inside the same frame.
    using UiPass = std::function<void(IRenderer& renderer, const Camera& camera)>;

    SceneRenderer();

    bool Render(Scene& scene, IRenderer& renderer, RenderTarget* target = nullptr,
                Camera* camera = Camera::Main());
    void SetUiPass(UiPass pass) { _uiPass = std::move(pass); }
    // Off: everything active is submitted (debugging the culling).
    void SetCulling(bool enabled) { _culling = enabled; }
    const SceneRenderCounters& LastFrame() const { return _counters; }

    // Whether `bounds` touches the frustum of `viewProjection` (GL clip space).
    static bool InFrustum(const Bounds& bounds, const glm::mat4& viewProjection);

private:
    void Walk(GameObject& object);
    bool Visible(const Bounds& bounds);

    IRenderer* _renderer = nullptr;  // during Render only
    CameraData _camera;
    glm::vec4 _planes[6];
    bool _culling = true;
    UiPass _uiPass;
    SceneRenderCounters _counters;
    std::shared_ptr<Material> _defaultLit;
    std::shared_ptr<Material> _defaultLine;
    std::shared_ptr<Material> _defaultParticles;
};

}  // namespace Engine
