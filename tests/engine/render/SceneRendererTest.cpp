/*
 * Checks how a scene of components becomes one frame of renderer calls: which objects are
 * submitted, in what order, and with which matrices, weights, camera and lighting. The scene tests
 * fill the fixture's scene, render it, and then read what a recording renderer stored or what the
 * frame counters say. The frustum check is also tested alone, as a static function on plain boxes.
 * Changes to the scene must come before the render call, since the recorded data describes the
 * frame just drawn.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Destroy.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/CameraMath.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SkyColors.h"
#include "tests/engine/render/RecordingRenderer.h"
#include "tests/engine/render/RenderSceneFixture.h"

using namespace Engine;
using namespace EngineTest;

namespace {

class SceneRendererTest : public RenderScene {
protected:
    // The default argument is evaluated at each call, so a camera that is made or disabled between
    // two calls is taken into account by the second one.
    bool Render(Camera* camera = Camera::Main()) {
        return sceneRenderer.Render(scene, recorder, nullptr, camera);
    }
    RecordingRenderer recorder;
    SceneRenderer sceneRenderer;
};

TEST_F(SceneRendererTest, SubmitsOnlyActiveAndEnabledRenderersWithTheirWorldMatrices) {
    MakeCamera();
    GameObject& parent = Place("Parent", {1, 0, 0});
    // The parent's scale and rotation must reach the child. Its local offset (0, 1, 0) is doubled
    // by the scale, left alone by the turn about y, and moved by the parent, ending at (1, 2, 0)
    // in the world.
    parent.GetTransform().SetLocalScale(glm::vec3(2.0f));
    parent.GetTransform().SetLocalEulerAngles({0, 90, 0});
    MeshRenderer& child = MakeBox("Child", {0, 0, 0}, &parent);
    child.GetTransform().SetLocalPosition({0, 1, 0});
    MeshRenderer& disabled = MakeBox("Disabled", {0, 0, 0});
    disabled.SetEnabled(false);
    GameObject& hidden = Place("Hidden", {0, 0, 0});
    MakeBox("UnderHidden", {0, 0, 0}, &hidden);
    hidden.SetActive(false);
    MakeBox("Plain", {-1, 0, 2});

    ASSERT_TRUE(Render());
    ASSERT_EQ(recorder.meshes.size(), 2u);
    // Hierarchy order: Parent's child first, then Plain.
    const glm::mat4 expected = glm::translate(glm::mat4(1.0f), glm::vec3(1, 0, 0)) *
                               glm::mat4_cast(Quaternion::Euler(0, 90, 0)) *
                               glm::scale(glm::mat4(1.0f), glm::vec3(2.0f)) *
                               glm::translate(glm::mat4(1.0f), glm::vec3(0, 1, 0));
    // Compared element by element with a tolerance, because a rotation built from sines and
    // cosines does not give exact zeros.
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r)
            EXPECT_NEAR(recorder.meshes[0].model[c][r], expected[c][r], 1e-5f);
    }
    // glm matrices are column-major, so column 3 holds the translation.
    EXPECT_EQ(recorder.meshes[1].model[3], glm::vec4(-1, 0, 2, 1));
    EXPECT_EQ(recorder.meshes[0].material, lit.get());
    // The disabled box and the one under the inactive parent count neither as submitted nor as
    // culled. The culled counter is for renderers that were eligible but out of view.
    EXPECT_EQ(sceneRenderer.LastFrame().submitted, 2);
    EXPECT_EQ(sceneRenderer.LastFrame().culled, 0);
}

TEST_F(SceneRendererTest, CullsWhatTheCameraCannotSee) {
    MakeCamera({0, 0, 0});
    // The camera looks along +z, so a positive z is in front of it.
    MakeBox("Ahead", {0, 0, 10});
    MakeBox("Behind", {0, 0, -10});
    MakeBox("FarLeft", {-100, 0, 10});
    MakeBox("BeyondFar", {0, 0, 2000});
    MeshRenderer& edge = MakeBox("StraddlesTheEdge", {0, 0, 0.1f});  // centre before near
    ASSERT_TRUE(Render());
    ASSERT_EQ(recorder.meshes.size(), 2u);
    EXPECT_EQ(recorder.meshes[0].model[3], glm::vec4(0, 0, 10, 1));
    EXPECT_EQ(recorder.meshes[1].mesh, edge.GetMesh().get());
    // Behind, FarLeft and BeyondFar are dropped, which with the two submitted boxes accounts for
    // all five.
    EXPECT_EQ(sceneRenderer.LastFrame().culled, 3);

    sceneRenderer.SetCulling(false);
    ASSERT_TRUE(Render());
    // Five, not 2 + 5, so the recorder must start a new list with each frame.
    EXPECT_EQ(recorder.meshes.size(), 5u);
}

// Pins down that touching counts as inside and that the test is about overlap, not about corners
// being in view.
TEST_F(SceneRendererTest, FrustumTestTouchesTheBoxEdges) {
    // Orthographic: x in -4..4 for aspect 0.5 and size 8; the camera at the origin.
    const glm::mat4 vp = CameraMath::Orthographic(8.0f, 0.5f, 1.0f, 50.0f);
    // Size 8 is the half height, so the half width is 8 * 0.5 = 4 and the depth runs from 1 to 50.
    // A box starting at x = 4 is in and one at 4.01 is out. The box from -100 to 100 has all its
    // corners outside the view yet encloses it, so it must still pass.
    struct Row {
        const char* name;
        glm::vec3 min, max;
        bool inside;
    } rows[] = {
        {"inside", {-1, -1, 5}, {1, 1, 6}, true},
        {"touches the right side", {4, 0, 5}, {5, 1, 6}, true},
        {"just past the right side", {4.01f, 0, 5}, {5, 1, 6}, false},
        {"before the near plane", {-1, -1, -3}, {1, 1, 0.99f}, false},
        {"spans the whole view", {-100, -100, -100}, {100, 100, 100}, true},
        {"above", {-1, 8.5f, 5}, {1, 9, 6}, false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(SceneRenderer::InFrustum(Bounds::FromMinMax(row.min, row.max), vp), row.inside)
            << row.name;
    }
}

TEST_F(SceneRendererTest, PassesSkinnedWeightsAsFractions) {
    MakeCamera();
    auto mesh = std::make_shared<Mesh>(Primitives::Box());
    // A blend shape needs one position delta for each vertex of the mesh, hence the vectors sized
    // by the vertex count.
    mesh->blendShapes.push_back({"A", std::vector<glm::vec3>(mesh->VertexCount(), {0, 1, 0}), {}});
    mesh->blendShapes.push_back({"B", std::vector<glm::vec3>(mesh->VertexCount(), {1, 0, 0}), {}});
    auto& skinned = Place("Head", {0, 0, 5}).AddComponent<SkinnedMeshRenderer>(mesh, lit);
    // Weights are set in percent, but the renderer receives fractions in shape order: 75 becomes
    // 0.75 in slot 1. The unknown index 2 must not lengthen the list, and it reads back as 0.
    skinned.SetBlendShapeWeight(1, 75.0f);
    skinned.SetBlendShapeWeight(0, 250.0f);  // clamped to 100
    skinned.SetBlendShapeWeight(2, 50.0f);   // no such shape
    ASSERT_TRUE(Render());
    ASSERT_EQ(recorder.meshes.size(), 1u);
    EXPECT_EQ(recorder.meshes[0].weights, (std::vector<float>{1.0f, 0.75f}));
    EXPECT_EQ(skinned.GetBlendShapeWeight(0), 100.0f);
    EXPECT_EQ(skinned.GetBlendShapeWeight(2), 0.0f);
}

TEST_F(SceneRendererTest, SubmitsEveryKindOfRendererThenTheUiPassBeforeTheFrameEnds) {
    Camera& camera = MakeCamera({0, 2, -10});
    GameObject& hero = Place("Hero", {0, 1, 0});
    hero.AddComponent<MeshRenderer>(box, lit);
    BlobShadow& shadow = hero.AddComponent<BlobShadow>();
    shadow.size = 1.5f;
    shadow.groundHeight = 0.02f;
    auto& line = Place("Aim", {0, 0, 0}).AddComponent<LineRenderer>();
    const glm::vec3 points[] = {{0, 1, 0}, {0, 1, 5}};
    line.SetPositions(points);
    auto& burst = Place("Burst", {0, 1, 2}).AddComponent<ParticleSystem>();
    burst.Emit(12);

    const Camera* seenByUi = nullptr;
    // The callback runs inside Render, after the scene's submits and before the frame ends, so it
    // may still submit quads to the same renderer.
    sceneRenderer.SetUiPass([&](IRenderer& r, const Camera& c) {
        seenByUi = &c;
        UiQuad quad;
        r.SubmitUI(std::span(&quad, 1));
    });
    ASSERT_TRUE(Render());
    // The three mesh calls are the hero's box, its blob shadow and the line, in that order. The
    // indices into the recorded meshes below rely on it.
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"begin", "mesh", "mesh", "mesh",
                                                        "particles", "ui", "end"}));
    EXPECT_EQ(seenByUi, &camera);
    ASSERT_EQ(recorder.particles.size(), 1u);
    EXPECT_EQ(recorder.particles[0].particles.size(), 12u);
    EXPECT_EQ(recorder.particles[0].material->Shader(), "particles");
    EXPECT_EQ(sceneRenderer.LastFrame().particles, 12);
    // The shadow lies at the ground height under the hero, as a transparent blob.
    const auto& s = recorder.meshes[1];
    EXPECT_EQ(s.material->Shader(), "blobshadow");
    EXPECT_TRUE(s.material->IsTransparent());
    // x and z come from the hero, but y is the ground height 0.02 and not the hero's own height of
    // 1.
    EXPECT_EQ(s.model[3], glm::vec4(0, 0.02f, 0, 1));
    EXPECT_FLOAT_EQ(s.model[0][0], 1.5f);
    EXPECT_EQ(recorder.meshes[2].mesh->VertexCount(), 4u);  // the line's ribbon
}

TEST_F(SceneRendererTest, BuildsCameraAndLightingFromTheComponents) {
    Camera& camera = MakeCamera({0, 3, -8});
    camera.backgroundColor = {0.2f, 0.4f, 0.9f, 1.0f};
    camera.clearMode = ClearMode::SolidColor;
    Light& light = Place("Sun", {}).AddComponent<Light>();
    // A light shines along its forward axis +z, and a turn of 90 degrees about x takes that to -y.
    light.GetTransform().SetEulerAngles({90, 0, 0});  // pointing straight down
    light.color = {1, 0.5f, 0.25f, 1};
    light.intensity = 2.0f;
    RenderSettings::SetAmbientLight({0.1f, 0.2f, 0.3f});
    RenderSettings::SetFog(true);
    RenderSettings::SetFogStartDistance(10.0f);
    RenderSettings::SetFogEndDistance(40.0f);

    ASSERT_TRUE(Render());
    EXPECT_EQ(recorder.camera.position, glm::vec3(0, 3, -8));
    EXPECT_EQ(recorder.camera.clear, ClearMode::SolidColor);
    // Element [0][0] is [1][1] divided by the aspect, so the ratio is 1 / (400 / 800) = 2.
    EXPECT_FLOAT_EQ(recorder.camera.projection[0][0] / recorder.camera.projection[1][1], 2.0f)
        << "aspect from the renderer's 400 x 800 viewport";
    ExpectVecNear(recorder.lighting.lightDirection, {0, -1, 0}, 1e-5f);
    // Colour times intensity, with alpha dropped: (1, 0.5, 0.25) * 2.
    EXPECT_EQ(recorder.lighting.lightColor, glm::vec3(2, 1, 0.5f));
    EXPECT_EQ(recorder.lighting.ambientColor, glm::vec3(0.1f, 0.2f, 0.3f));
    // While no fog colour has been set, it is derived from the camera's background so that distant
    // objects fade into the sky.
    EXPECT_EQ(recorder.lighting.fogColor, SkyColors::Horizon(camera.backgroundColor));
    EXPECT_EQ(recorder.lighting.fogEnd, 40.0f);

    // An explicit fog colour replaces the derived one. Fog has no flag of its own in the lighting
    // data checked here: turning it off shows as an end that is not beyond the start.
    RenderSettings::SetFogColor(glm::vec4(1, 0, 0, 1));
    light.SetEnabled(false);
    RenderSettings::SetFog(false);
    ASSERT_TRUE(Render());
    EXPECT_EQ(recorder.lighting.fogColor, glm::vec4(1, 0, 0, 1));
    EXPECT_LE(recorder.lighting.fogEnd, recorder.lighting.fogStart) << "fog off";
    EXPECT_EQ(recorder.lighting.lightColor, SceneLighting{}.lightColor) << "default light";
}

TEST_F(SceneRendererTest, WithoutACameraNothingIsDrawn) {
    MakeBox("Box", {0, 0, 5});
    // The frame counter staying at 0 shows that Render gives up before it begins a frame, rather
    // than beginning an empty one.
    EXPECT_FALSE(Render());
    EXPECT_EQ(recorder.frames, 0);
    Camera& camera = MakeCamera();
    camera.SetEnabled(false);
    EXPECT_FALSE(Render());
    EXPECT_EQ(recorder.frames, 0);
}

TEST_F(SceneRendererTest, DrawsIntoTheCamerasTargetWithItsAspect) {
    Camera& camera = MakeCamera();
    RenderTarget icon(128, 64);
    camera.SetTargetTexture(&icon);
    ASSERT_TRUE(Render());
    EXPECT_EQ(recorder.target, &icon);
    // The aspect comes from the target, 128 / 64 = 2, and not from the viewport. The ratio is
    // written the other way round than in the lighting test, so it gives the aspect itself.
    EXPECT_FLOAT_EQ(recorder.camera.projection[1][1] / recorder.camera.projection[0][0], 2.0f);
    // The camera belongs to the fixture's scene and outlives this local target, so the pointer has
    // to be cleared before the target goes away.
    camera.SetTargetTexture(nullptr);
}

TEST_F(SceneRendererTest, NullRendererCountsTheSameSubmits) {
    MakeCamera();
    for (int i = 0; i < 10; ++i) MakeBox("Box", {(static_cast<float>(i) - 5.0f) * 0.8f, 0, 5});
    MakeBox("Behind", {0, 0, -30});
    NullRenderer null;
    // The view's width follows from the viewport's aspect, so the size has to be set before
    // rendering for the culling to match the recorder's 400 x 800.
    null.SetViewportSize({400, 800});
    ASSERT_TRUE(sceneRenderer.Render(scene, null));
    EXPECT_EQ(null.Stats().submittedMeshes, 10);
    EXPECT_EQ(sceneRenderer.LastFrame().culled, 1);
}

}  // namespace
