/*
 * Checks what a mesh renderer owns and what it shares: its private material instance, its hold on
 * the mesh, and the world box computed from its transform and blend shapes. The objects are placed
 * in the fixture's scene, and the material test also draws through SceneRenderer into a
 * RecordingRenderer to see which material reaches the draw.
 */
#include <gtest/gtest.h>

#include "engine/core/Destroy.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/engine/render/RecordingRenderer.h"
#include "tests/engine/render/RenderSceneFixture.h"

using namespace Engine;
using namespace EngineTest;

namespace {

class MeshRendererTest : public RenderScene {};

TEST_F(MeshRendererTest, GetMaterialGivesThisRendererItsOwnInstanceOnFirstUse) {
    MakeCamera();
    lit->SetColor("_BaseColor", {1, 0, 0, 1});
    MeshRenderer& a = MakeBox("A", {-1, 0, 5});
    MeshRenderer& b = MakeBox("B", {1, 0, 5});
    Material* own = a.GetMaterial();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, lit.get());
    EXPECT_EQ(a.GetMaterial(), own) << "one instance per renderer";
    own->SetColor("_BaseColor", {0, 1, 0, 1});
    EXPECT_EQ(lit->GetColor("_BaseColor"), glm::vec4(1, 0, 0, 1)) << "shared one untouched";

    RecordingRenderer recorder;
    SceneRenderer renderer;
    ASSERT_TRUE(renderer.Render(scene, recorder));
    ASSERT_EQ(recorder.meshes.size(), 2u);
    // The index relies on A being recorded before B.
    EXPECT_EQ(recorder.meshes[0].material, own);
    EXPECT_EQ(recorder.meshes[1].material, lit.get());

    a.SetSharedMaterial(lit);
    EXPECT_EQ(a.CurrentMaterial(), lit.get()) << "a new shared material drops the instance";
    (void)b;
}

TEST_F(MeshRendererTest, SharedMeshOutlivesItsMakerWhileARendererDrawsIt) {
    // A weak pointer watches the mesh without keeping it alive. Once the inner scope ends, the
    // renderer's reference is what holds it.
    std::weak_ptr<const Mesh> watch;
    {
        auto mesh = std::make_shared<const Mesh>(Primitives::UvSphere());
        watch = mesh;
        Place("Ball", {}).AddComponent<MeshRenderer>(mesh, lit);
    }
    EXPECT_FALSE(watch.expired());
    Destroy(*scene.Find("Ball"));
    Step();
    EXPECT_TRUE(watch.expired());
}

TEST_F(MeshRendererTest, WorldBoundsFollowRotationScaleAndActiveBlendShapes) {
    MeshRenderer& r = MakeBox("Box", {10, 0, 0});
    r.GetTransform().SetLocalScale({2, 1, 1});
    // Scaling makes the unit box 2 long in x, and the quarter turn swaps x and z: half a unit
    // either side of x = 10 and one unit either side of z = 0.
    r.GetTransform().SetEulerAngles({0, 90, 0});  // the long x side now runs along z
    const Bounds b = r.WorldBounds();
    ExpectVecNear(b.min, {9.5f, -0.5f, -1.0f}, 1e-5f);
    ExpectVecNear(b.max, {10.5f, 0.5f, 1.0f}, 1e-5f);

    auto mesh = std::make_shared<Mesh>(Primitives::Box());
    std::vector<glm::vec3> up(mesh->VertexCount(), glm::vec3(0));
    up[0] = {0, 4, 0};  // one vertex pulled far up
    mesh->blendShapes.push_back({"Pull", up, {}});
    auto& head = Place("Head", {}).AddComponent<SkinnedMeshRenderer>(mesh, lit);
    EXPECT_FLOAT_EQ(head.WorldBounds().max.y, 0.5f);
    head.SetBlendShapeWeight(0, 50.0f);
    // The weight counts as a percentage, so 50 applies half of the 4 unit pull, 2 above the
    // resting top of 0.5. The check is a lower limit, which leaves room for a box larger than the
    // exact one.
    EXPECT_GE(head.WorldBounds().max.y, 0.5f + 2.0f - 1e-5f);
    EXPECT_EQ(head.BlendShapeCount(), 1);
}

}  // namespace
