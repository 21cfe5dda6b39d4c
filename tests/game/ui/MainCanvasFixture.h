#pragma once
// A main canvas built by BuildMainCanvas in a real scene, with a loaded GameStorage on a memory
// store, a wallet, an input system fed by a scripted pointer, and the canvas's event system
// reading it. The storage-only widgets are injected through a container, as the composition
// root does. Frames are stepped with the headless loop (1/60 s).

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/di/DiContainer.h"
#include "engine/host/HeadlessLoop.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedPointer.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/core/MainCanvas.h"
#include "game/storage/GameStorage.h"
#include "game/storage/Wallet.h"
#include "game/ui/MainCanvasBuilder.h"
#include "tests/engine/core/Journal.h"

namespace GameUITest {

class MainCanvasFixture : public ::testing::Test {
protected:
    void SetUp() override {
        EngineTest::ResetEngineGlobals();
        Engine::TweenManager::Reset();
        scene = std::make_unique<Engine::Scene>();
        input = std::make_unique<Engine::InputSystem>();
        input->SetSource(&pointer);
        input->SetScreenSize({720, 1280});
        storage = &scene->CreateGameObject("GameStorage").AddComponent<Zorbit::GameStorage>();
        storage->SetStore(store);
        storage->Load();
        wallet = std::make_unique<Zorbit::Wallet>(*storage);
        canvas = &Zorbit::BuildMainCanvas(*scene);
        Zorbit::MainCanvasEventSystem(*canvas).SetInputSystem(input.get());
        container.BindInstance<Zorbit::GameStorage>(*storage);
    }
    void TearDown() override {
        scene.reset();
        input.reset();
        Engine::TweenManager::Reset();
        EngineTest::ResetEngineGlobals();
    }

    // Calls Construct on the widget's tree, as the composition root does.
    void Inject(Engine::Component& widget) { container.InjectGameObject(widget.GetGameObject()); }

    void Frames(int n = 1) { Engine::HeadlessLoop::RunFrames(*scene, n); }
    void Seconds(double s) { Engine::HeadlessLoop::RunSeconds(*scene, s); }
    // Runs frames until the scripted pointer has played everything, then one more.
    void Play() {
        Engine::HeadlessLoop::RunUntil(
            *scene, [this] { return pointer.IsIdle(); }, 600);
        Frames(1);
    }
    void TapOn(const Engine::Component& widget) {
        pointer.Tap(CenterOf(widget));
        Play();
    }
    static glm::vec2 CenterOf(const Engine::Component& widget) {
        return widget.GetGameObject().GetComponent<Engine::RectTransform>()->ScreenRect().Center();
    }

    Engine::MemoryKeyValueStore store;
    std::unique_ptr<Engine::Scene> scene;
    std::unique_ptr<Engine::InputSystem> input;
    Engine::ScriptedPointer pointer;
    Zorbit::GameStorage* storage = nullptr;
    std::unique_ptr<Zorbit::Wallet> wallet;
    Zorbit::MainCanvas* canvas = nullptr;
    Engine::DiContainer container;
};

}  // namespace GameUITest
