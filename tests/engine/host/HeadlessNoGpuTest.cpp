// A headless run must never touch the GPU stack: no GL, EGL or GLES library and no DRI driver
// may be mapped into the process after simulating and "rendering" a full scene. (Windowing
// libraries are linked by SDL itself, so they are mapped from the start and tell nothing.)
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/host/HeadlessLoop.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/SceneRenderer.h"
#include "tests/engine/core/Journal.h"

namespace {

std::vector<std::string> GpuLibrariesMapped() {
    const char* forbidden[] = {"/libGL.so",  "/libGLX", "/libEGL.so",
                               "/libGLESv2", "_dri.so", "libgallium"};
    std::vector<std::string> found;
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        for (const char* name : forbidden) {
            if (line.find(name) != std::string::npos) {
                found.push_back(
                    line.substr(line.find('/') == std::string::npos ? 0 : line.find('/')));
                break;
            }
        }
    }
    return found;
}

TEST(Headless, SimulatingAndRenderingASceneLoadsNoGpuLibrary) {
    ASSERT_TRUE(std::ifstream("/proc/self/maps").good()) << "needs /proc to look at the process";
    ASSERT_EQ(GpuLibrariesMapped(), std::vector<std::string>{})
        << "mapped before the run: the test cannot tell";

    EngineTest::ResetEngineGlobals();
    Engine::Scene scene;
    scene.CreateGameObject("Camera").AddComponent<Engine::Camera>().SetMain(true);
    scene.CreateGameObject("Sun").AddComponent<Engine::Light>();
    auto box = std::make_shared<Engine::Mesh>(Engine::Primitives::Box());
    auto& crate = scene.CreateGameObject("Crate");
    crate.GetTransform().SetPosition({0, 0, 5});
    crate.AddComponent<Engine::MeshRenderer>(box, std::make_shared<Engine::Material>("lit"));
    scene.CreateGameObject("Sparks").AddComponent<Engine::ParticleSystem>().Play();

    Engine::NullRenderer renderer;
    renderer.SetViewportSize({540, 960});
    Engine::SceneRenderer sceneRenderer;
    for (int frame = 0; frame < 30; ++frame) {
        Engine::HeadlessLoop::Step(scene);
        sceneRenderer.Render(scene, renderer);
    }
    EXPECT_GT(sceneRenderer.LastFrame().submitted, 0) << "the scene was drawn to the null renderer";
    EXPECT_EQ(GpuLibrariesMapped(), std::vector<std::string>{});
}

}  // namespace
