#pragma once
// A scene with the built camera rig and a runner to follow, on clean engine globals (clocks,
// frame handlers, tweens, render settings, the screen, the overview switches). Play steps the
// whole scene the way the headless loop does.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/host/HeadlessLoop.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "game/character/CharacterAgent.h"
#include "game/debug/ConsoleDebugService.h"
#include "game/level/Track.h"
#include "game/presentation/CameraBuilder.h"
#include "game/presentation/MainCamera.h"
#include "tests/engine/tween/TweenFixture.h"

namespace PresentationTesting {

// A track sample at `position` whose forward is turned `yaw` degrees from +z.
inline Engine::SplineSample SampleAt(const glm::vec3& position, float yaw = 0.0f) {
    Engine::SplineSample sample;
    sample.position = position;
    sample.rotation = Engine::Quaternion::Euler(0.0f, yaw, 0.0f);
    sample.forward = sample.rotation * glm::vec3(0.0f, 0.0f, 1.0f);
    sample.right = sample.rotation * glm::vec3(1.0f, 0.0f, 0.0f);
    return sample;
}

class CameraRigFixture : public TweenTesting::TweenFixture {
protected:
    void SetUp() override {
        TweenFixture::SetUp();
        ResetPresentation();
        Engine::Camera::SetScreenSize({720, 1280});
        camera = &Zorbit::BuildMainCamera(scene);
        agent = &scene.CreateGameObject("Runner").AddComponent<Zorbit::CharacterAgent>();
        PlaceRunner({0.0f, 0.0f, 0.0f});
    }

    // Puts the runner's agent at the start of a new straight track beginning at `position`,
    // its forward turned `yaw` degrees from +z: the agent's sample is then SampleAt(position, yaw).
    void PlaceRunner(const glm::vec3& position, float yaw = 0.0f) {
        const Engine::SplineSample start = SampleAt(position, yaw);
        auto& track = scene.CreateGameObject("Track").AddComponent<Zorbit::Track>();
        track._spline.SetPoints({position, position + start.forward * 10.0f});
        agent->SetTrack(&track);
        agent->Percent().SetValue(0.0f);
    }
    void TearDown() override {
        ResetPresentation();
        Engine::Camera::SetScreenSize({540, 960});
        TweenFixture::TearDown();
    }

    void Play(int frames) { Engine::HeadlessLoop::RunFrames(scene, frames); }
    Engine::Transform& Rig() { return camera->GetTransform(); }

    Engine::Scene scene;
    Zorbit::MainCamera* camera = nullptr;
    Zorbit::CharacterAgent* agent = nullptr;

private:
    static void ResetPresentation() {
        Engine::RenderSettings::Reset();
        Zorbit::ConsoleDebugService::LevelendOverview = false;
        Zorbit::ConsoleDebugService::TrackOverview = false;
    }
};

}  // namespace PresentationTesting
