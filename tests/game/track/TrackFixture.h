#pragma once
// TrackFixture: a scene with just the track objects a test places, stepped by the headless
// loop, and a runner's body (a trigger sphere with a CharacterTrigger) that a test can move
// into them. With Collector() a coins collector pays into a wallet on a memory store.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/host/HeadlessLoop.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TriggerBody.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/tween/TweenManager.h"
#include "game/character/CharacterTrigger.h"
#include "game/character/CharcterService.h"
#include "game/core/MainCanvas.h"
#include "game/storage/GameStorage.h"
#include "game/storage/Wallet.h"
#include "game/track/CoinsCollectorConfig.h"
#include "game/track/CoinsCollectorService.h"
#include "tests/engine/core/Journal.h"

namespace TrackTest {

class TrackFixture : public testing::Test {
protected:
    void SetUp() override {
        EngineTest::ResetEngineGlobals();
        Engine::TweenManager::Reset();
        Engine::Random::InitState(7);
        scene = std::make_unique<Engine::Scene>();
    }

    void TearDown() override {
        if (collector) collector->Dispose();
        scene.reset();
        collector.reset();
        Engine::TweenManager::Reset();
        EngineTest::ResetEngineGlobals();
    }

    void Frames(int n) { Engine::HeadlessLoop::RunFrames(*scene, n); }
    void Seconds(double s) { Engine::HeadlessLoop::RunSeconds(*scene, s); }

    Engine::GameObject& Place(const Engine::Template& made, const glm::vec3& at = glm::vec3(0.0f)) {
        return scene->Instantiate(made, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }

    // The runner's body far from everything; move it with Body().SetPosition.
    Zorbit::CharacterTrigger& Runner() {
        if (!_runner) {
            Engine::GameObject& body = scene->CreateGameObject("Runner");
            body.GetTransform().SetPosition({0.0f, 0.5f, -50.0f});
            body.AddComponent<Engine::SphereCollider>(0.4f).SetIsTrigger(true);
            body.AddComponent<Engine::TriggerBody>();
            _runner = &body.AddComponent<Zorbit::CharacterTrigger>();
        }
        return *_runner;
    }
    Engine::Transform& Body() { return Runner().GetTransform(); }

    // A coins collector on the runner's trigger, paying into `wallet`.
    Zorbit::CoinsCollectorService& Collector() {
        if (collector) return *collector;
        storage = &scene->CreateGameObject("Storage").AddComponent<Zorbit::GameStorage>();
        storage->SetStore(store);
        storage->Load();
        wallet = std::make_unique<Zorbit::Wallet>(*storage);
        canvas = &scene->CreateGameObject("Canvas").AddComponent<Zorbit::MainCanvas>();
        character = &scene->CreateGameObject("Character").AddComponent<Zorbit::CharcterService>();
        character->_characterTrigger = &Runner();
        collector =
            std::make_unique<Zorbit::CoinsCollectorService>(*character, *canvas, config, *wallet);
        collector->Initialize();
        return *collector;
    }
    int Money() const { return storage->Money.Value(); }

    std::unique_ptr<Engine::Scene> scene;
    Engine::MemoryKeyValueStore store;
    Zorbit::CoinsCollectorConfig config;
    Zorbit::GameStorage* storage = nullptr;
    std::unique_ptr<Zorbit::Wallet> wallet;
    Zorbit::MainCanvas* canvas = nullptr;
    Zorbit::CharcterService* character = nullptr;
    std::unique_ptr<Zorbit::CoinsCollectorService> collector;

private:
    Zorbit::CharacterTrigger* _runner = nullptr;
};

}  // namespace TrackTest
