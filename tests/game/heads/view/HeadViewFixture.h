#pragma once
// Test helpers for the head's view parts: a fresh scene with clean clocks, frame hooks and
// tweens, frames stepped by the headless loop, and a head built from a look the way the game
// builds it (a template with a "View" child).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/host/HeadlessLoop.h"
#include "engine/tween/TweenManager.h"
#include "game/heads/HeadDescription.h"
#include "game/heads/view/HeadLookBuilder.h"
#include "tests/engine/core/Journal.h"

namespace HeadViewTest {

class HeadViewFixture : public ::testing::Test {
protected:
    void SetUp() override {
        EngineTest::ResetEngineGlobals();
        Engine::TweenManager::Reset();
        scene = std::make_unique<Engine::Scene>();
    }
    void TearDown() override {
        scene.reset();
        Engine::TweenManager::Reset();
        EngineTest::ResetEngineGlobals();
    }

    void Frames(int n) { Engine::HeadlessLoop::RunFrames(*scene, n); }
    // Frames covering `seconds` of 1/60 s steps.
    void Seconds(double seconds) { Engine::HeadlessLoop::RunSeconds(*scene, seconds); }

    Engine::GameObject& Make(const std::string& name, Engine::GameObject* parent = nullptr) {
        return scene->CreateGameObject(name, parent ? &parent->GetTransform() : nullptr);
    }

    // A head root with its look built under a "View" child, through a template.
    Engine::GameObject& BuildHead(const Zorbit::HeadLook& look) {
        Engine::Template head("Head", [look](Engine::GameObject& root) {
            Engine::GameObject& view =
                root.GetScene().CreateGameObject("View", &root.GetTransform());
            Zorbit::BuildHeadLook(view, look);
        });
        return scene->Instantiate(head);
    }

    std::unique_ptr<Engine::Scene> scene;
};

}  // namespace HeadViewTest
