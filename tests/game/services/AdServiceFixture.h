#pragma once
// AdServiceFixture: an AdService on a RecordingKit (set as the process-wide kit), a loaded
// GameStorage on a memory store and an empty scene whose headless loop drives the clocks.
// Adverts are switched on at the start and end of every test.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/host/HeadlessLoop.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "game/debug/ConsoleDebugService.h"
#include "game/services/AdService.h"
#include "game/services/AdServiceConfig.h"
#include "game/storage/DVR.h"
#include "game/storage/DVRWrapper.h"
#include "game/storage/GameStorage.h"
#include "tests/engine/core/Journal.h"
#include "tests/game/services/RecordingKit.h"

namespace ServicesTest {

class AdServiceFixture : public ::testing::Test {
protected:
    void SetUp() override {
        EngineTest::ResetEngineGlobals();
        Zorbit::ConsoleDebugService::IsAdEnable = true;
        _previousKit = Zorbit::DVR::SetKit(&kit);
        scene = std::make_unique<Engine::Scene>();
        storage = &scene->CreateGameObject("GameStorage").AddComponent<Zorbit::GameStorage>();
        storage->SetStore(store);
        storage->Load();
    }
    void TearDown() override {
        ad.reset();
        scene.reset();
        Zorbit::DVR::SetKit(_previousKit);
        Zorbit::ConsoleDebugService::IsAdEnable = true;
        EngineTest::ResetEngineGlobals();
    }

    // A new service on the kit as it is now (DVR::Kit() is read when it is made).
    Zorbit::AdService& MakeService() {
        ad.reset();
        ad = std::make_unique<Zorbit::AdService>(config, dvr, *storage);
        return *ad;
    }
    void Seconds(double seconds) { Engine::HeadlessLoop::RunSeconds(*scene, seconds); }

    // Every placement name the service reports as shown, in order.
    std::vector<std::string>& RecordShowing() {
        _showing = ad->InterstitialShowing().Subscribe(
            [this](const std::string& placement) { shown.push_back(placement); });
        return shown;
    }

    RecordingKit kit;
    Engine::MemoryKeyValueStore store;
    std::unique_ptr<Engine::Scene> scene;
    Zorbit::GameStorage* storage = nullptr;
    Zorbit::AdServiceConfig config;
    Zorbit::DVRWrapper dvr;
    std::unique_ptr<Zorbit::AdService> ad;
    std::vector<std::string> shown;

private:
    Platform::IPublisherKit* _previousKit = nullptr;
    Engine::Disposable _showing;
};

}  // namespace ServicesTest
