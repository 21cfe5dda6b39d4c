/*
 * Shows that NullRenderer accepts complete frames without a graphics context: it counts what is
 * submitted, issues no draw calls and has no pixels to read back. The counts build up between
 * BeginFrame and EndFrame, and Stats shows them once the frame has ended.
 */
#include <gtest/gtest.h>

#include "engine/render/LookBookScene.h"
#include "engine/render/NullRenderer.h"

using namespace Engine;

namespace {

TEST(NullRenderer, RunsTheWholeLookBookHeadlessAndCountsWhatWouldBeDrawn) {
    NullRenderer renderer;
    LookBookScene scene;
    scene.Render(renderer, {540, 960}, 0);
    const RenderStats& s = renderer.Stats();
    EXPECT_EQ(s.submittedMeshes, scene.ObjectCount());
    EXPECT_GT(s.submittedParticles, 0);
    EXPECT_GT(s.submittedUiQuads, 0);
    EXPECT_EQ(s.drawCalls, 0);
    PixelImage image;
    EXPECT_FALSE(renderer.ReadPixels(image));
}

TEST(NullRenderer, StatsDescribeTheLastCompletedFrame) {
    NullRenderer renderer;
    // An empty mesh still counts as one submission.
    const Mesh mesh;
    const Material material;
    renderer.BeginFrame({}, {});
    renderer.Submit(mesh, material, glm::mat4(1.0f));
    renderer.Submit(mesh, material, glm::mat4(1.0f));
    renderer.EndFrame();
    renderer.BeginFrame({}, {});
    renderer.Submit(mesh, material, glm::mat4(1.0f));
    EXPECT_EQ(renderer.Stats().submittedMeshes, 2);  // still the finished frame
    renderer.EndFrame();
    EXPECT_EQ(renderer.Stats().submittedMeshes, 1);
}

}  // namespace
