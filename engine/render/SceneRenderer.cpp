/*
 * Turns a scene into one frame of renderer calls. Render settles where the frame goes, takes the
 * camera's data and derives six frustum planes from it, then opens the frame; Walk descends depth
 * first from each root and submits an object's own renderers before its children. Walk and Visible
 * read the renderer, camera, planes and counters that Render has stored in members, so Walk must
 * run between BeginFrame and EndFrame, and one instance can handle one Render at a time.
 */
#include "engine/render/SceneRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/TextMesh.h"

namespace Engine {

namespace {
// Frustum planes (a, b, c, d with inside >= 0) of a GL clip-space matrix.
void ExtractPlanes(const glm::mat4& m, glm::vec4 (&planes)[6]) {
    // glm indexes a matrix as [column][row], so each row is gathered across the four columns. A
    // clip-space point is inside when x, y and z lie in -w..w; x >= -w, for example, becomes
    // dot(row3 + row0, p) >= 0. The planes are not normalised, which is enough because BoxInside
    // looks at the sign alone.
    const glm::vec4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
    const glm::vec4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
    const glm::vec4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
    const glm::vec4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
    planes[0] = row3 + row0;
    planes[1] = row3 - row0;
    planes[2] = row3 + row1;
    planes[3] = row3 - row1;
    planes[4] = row3 + row2;
    planes[5] = row3 - row2;
}

bool BoxInside(const Bounds& b, const glm::vec4 (&planes)[6]) {
    // If even the furthest corner is behind one plane, the whole box is outside: for the plane (1,
    // 0, 0, 5) and max.x = -6 the sum is -1. A box just outside a corner of the frustum can still
    // pass all six tests; that costs a submit but drops nothing visible.
    for (const glm::vec4& p : planes) {
        // The corner furthest along the plane normal.
        const glm::vec3 far(p.x >= 0.0f ? b.max.x : b.min.x, p.y >= 0.0f ? b.max.y : b.min.y,
                            p.z >= 0.0f ? b.max.z : b.min.z);
        if (p.x * far.x + p.y * far.y + p.z * far.z + p.w < 0.0f) return false;
    }
    return true;
}
}  // namespace

SceneRenderer::SceneRenderer()
    : _defaultLit(std::make_shared<Material>("lit")),
      _defaultLine(std::make_shared<Material>("unlit")),
      _defaultParticles(std::make_shared<Material>("particles")) {
    _defaultLine->SetBlend(BlendMode::Alpha);
    _defaultParticles->SetBlend(BlendMode::Alpha);
}

bool SceneRenderer::InFrustum(const Bounds& bounds, const glm::mat4& viewProjection) {
    glm::vec4 planes[6];
    ExtractPlanes(viewProjection, planes);
    return BoxInside(bounds, planes);
}

bool SceneRenderer::Visible(const Bounds& bounds) {
    // Walk asks this after checking that there is something to draw, so empty renderers do not
    // count as culled.
    if (!_culling || BoxInside(bounds, _planes)) return true;
    ++_counters.culled;
    return false;
}

bool SceneRenderer::Render(Scene& scene, IRenderer& renderer, RenderTarget* target,
                           Camera* camera) {
    // Reset before the camera check, so a call that draws nothing leaves zeros instead of the
    // previous frame's counts.
    _counters = {};
    if (!camera) return false;
    RenderTarget* const cameraTarget = camera->TargetTexture();
    RenderTarget* const drawTarget = target ? target : cameraTarget;
    if (!drawTarget) Camera::SetScreenSize(renderer.ViewportSize());
    // The camera measures its aspect from where this frame goes.
    camera->SetTargetTexture(drawTarget);
    _camera = camera->ToCameraData();
    // Once its data is taken the camera gets its own target back, so an explicit target does not
    // outlast this call.
    camera->SetTargetTexture(cameraTarget);
    // Projection times view gives planes in world space, which is why Walk tests world bounds.
    ExtractPlanes(_camera.projection * _camera.view, _planes);

    _renderer = &renderer;
    const Light* light = Light::Main();
    renderer.BeginFrame(_camera, RenderSettings::Lighting(light, camera->backgroundColor),
                        drawTarget);
    for (int i = 0; i < scene.RootCount(); ++i) Walk(scene.GetRoot(i));
    if (_uiPass) _uiPass(renderer, *camera);
    renderer.EndFrame();
    _renderer = nullptr;
    return true;
}

void SceneRenderer::Walk(GameObject& object) {
    if (!object.ActiveInHierarchy()) return;
    IRenderer& r = *_renderer;

    if (auto* mesh = object.GetComponent<MeshRenderer>(); mesh && mesh->IsActiveAndEnabled()) {
        const auto& m = mesh->GetMesh();
        if (m && !m->indices.empty() && Visible(mesh->WorldBounds())) {
            const Material* material = mesh->CurrentMaterial();
            r.Submit(*m, material ? *material : *_defaultLit,
                     object.GetTransform().LocalToWorldMatrix(), mesh->SubmitWeights());
            ++_counters.submitted;
        }
    }
    if (auto* line = object.GetComponent<LineRenderer>(); line && line->IsActiveAndEnabled()) {
        if (line->PositionCount() >= 2 && Visible(line->WorldBounds())) {
            // The ribbon depends on the camera position, so it is rebuilt per frame, and after
            // culling to spare unseen lines the work.
            const Mesh& ribbon = line->BuildMesh(_camera.position);
            const Material* material = line->CurrentMaterial();
            r.Submit(ribbon, material ? *material : *_defaultLine, line->MeshMatrix());
            ++_counters.submitted;
        }
    }
    if (auto* ps = object.GetComponent<ParticleSystem>(); ps && ps->IsActiveAndEnabled()) {
        if (ps->ParticleCount() > 0) {
            // Built before the bounds test, so a culled system still pays for this step but adds
            // nothing to the particle count.
            const std::span<const ParticleInstance> particles = ps->BuildInstances();
            if (Visible(ps->WorldBounds())) {
                const Material* material = ps->CurrentMaterial();
                r.SubmitParticles(particles, material ? *material : *_defaultParticles);
                ++_counters.submitted;
                _counters.particles += static_cast<int>(particles.size());
            }
        }
    }
    if (auto* text = object.GetComponent<TextMesh>(); text && text->IsActiveAndEnabled()) {
        const Mesh& glyphs = text->GetMesh();
        if (!glyphs.indices.empty() && Visible(text->WorldBounds())) {
            r.Submit(glyphs, text->CurrentMaterial(), object.GetTransform().LocalToWorldMatrix());
            ++_counters.submitted;
        }
    }
    if (auto* shadow = object.GetComponent<BlobShadow>(); shadow && shadow->IsActiveAndEnabled()) {
        if (shadow->Strength() > 0.0f && shadow->opacity > 0.0f && Visible(shadow->WorldBounds())) {
            r.Submit(shadow->GetMesh(), shadow->CurrentMaterial(), shadow->Model());
            ++_counters.submitted;
        }
    }

    const Transform& t = object.GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) Walk(t.GetChild(i).GetGameObject());
}

}  // namespace Engine
