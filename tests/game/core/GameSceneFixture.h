#pragma once
// GameSceneFixture: the game's one scene as the executable builds it (GameScene), headless, on a
// memory store (or a given one), with the input system fed by a scripted pointer on a
// 720 x 1280 screen and the remote tuning of `kit` (built-in values unless a test sets some).
// Frames are stepped with the headless loop. The camera's fly-over before a run is switched off
// unless a test wants it, so that a tap starts the run within a frame.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/host/HeadlessLoop.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedPointer.h"
#include "engine/storage/IKeyValueStore.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "game/character/CharacterAgent.h"
#include "game/character/CharcterService.h"
#include "game/content/ContentFiles.h"
#include "game/content/GameContent.h"
#include "game/core/GameScene.h"
#include "game/core/MainCanvas.h"
#include "game/core/MainStateMachine.h"
#include "game/debug/ConsoleDebugService.h"
#include "game/level/LevelService.h"
#include "game/presentation/MainCamera.h"
#include "game/storage/DVR.h"
#include "game/storage/GameStorage.h"
#include "tests/engine/core/Journal.h"
#include "tests/game/storage/FakeRemoteKit.h"

namespace GameCoreTest {

using State = Zorbit::MainStateMachine::State;

class GameSceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        EngineTest::ResetEngineGlobals();
        Engine::TweenManager::Reset();
        _previousKit = Zorbit::DVR::SetKit(&kit);
        Zorbit::ConsoleDebugService::ResetSwitches();
        // Made after the reset: it takes its frames from the frame events.
        input = std::make_unique<Engine::InputSystem>();
        input->SetSource(&pointer);
        input->SetScreenSize({720, 1280});
    }
    void TearDown() override {
        game.reset();
        scene.reset();
        input.reset();
        Engine::TweenManager::Reset();
        EngineTest::ResetEngineGlobals();
        Zorbit::ConsoleDebugService::ResetSwitches();
        Zorbit::DVR::SetKit(_previousKit);
    }

    // Builds the scene; `beforeStart` runs between injection and the start of the services.
    void Launch(Engine::IKeyValueStore& backing,
                const std::function<void(Zorbit::GameScene&)>& beforeStart = {}) {
        scene = std::make_unique<Engine::Scene>();
        game = std::make_unique<Zorbit::GameScene>(
            *scene, backing, *input, audio,
            Zorbit::LoadGameContent(Zorbit::ContentFiles(Zorbit::FindContentRoot())));
        Camera()._overviewLevel = flyOver;
        if (beforeStart) beforeStart(*game);
        game->Start();
    }
    void Launch() { Launch(store); }

    void Frames(int n = 1) { Engine::HeadlessLoop::RunFrames(*scene, n); }
    // Steps until `state` is current; false if it is not within `frames`.
    bool RunUntil(State state, int frames = 600) {
        Engine::HeadlessLoop::RunUntil(
            *scene, [&] { return Flow().CurrentState() == state; }, frames);
        return Flow().CurrentState() == state;
    }

    void TapAt(glm::vec2 point) {
        pointer.Tap(point);
        Engine::HeadlessLoop::RunUntil(
            *scene, [this] { return pointer.IsIdle(); }, 60);
    }
    // The open play area in the lower middle of the screen: no widget there in the menu.
    void TapPlayArea() { TapAt({360.0f, 420.0f}); }
    void TapOn(const Engine::Component& widget) {
        TapAt(widget.GetGameObject().GetComponent<Engine::RectTransform>()->ScreenRect().Center());
    }

    template <class T>
    T& Get() {
        return game->Container().Resolve<T>();
    }
    Zorbit::MainStateMachine& Flow() { return game->Flow(); }
    std::optional<State> Current() { return Flow().CurrentState(); }
    Zorbit::GameStorage& Storage() { return game->Storage(); }
    Zorbit::MainCanvas& Canvas() { return game->Canvas(); }
    Zorbit::MainCamera& Camera() { return Get<Zorbit::MainCamera>(); }
    Zorbit::CharcterService& Runner() { return Get<Zorbit::CharcterService>(); }
    Zorbit::CharacterAgent& Agent() { return *Runner().Agent(); }
    Zorbit::Level* CurrentLevel() { return Get<Zorbit::LevelService>().CurrentLevel(); }

    // Moves the runner to the end of the start track at once (the controller's own motion is
    // tested with the runner); the flow sees the progress reach 1 within the call.
    void RunToTheEnd() { Agent().MoveForward(1.0e6f); }

    bool flyOver = false;
    GameStorageTest::FakeRemoteKit kit;
    Engine::MemoryKeyValueStore store;
    Engine::ScriptedPointer pointer;
    std::unique_ptr<Engine::InputSystem> input;
    Engine::AudioSystem audio{Engine::AudioOutput::Silent};  // outlives every scene
    std::unique_ptr<Engine::Scene> scene;
    std::unique_ptr<Zorbit::GameScene> game;

private:
    Platform::IPublisherKit* _previousKit = nullptr;
};

}  // namespace GameCoreTest
