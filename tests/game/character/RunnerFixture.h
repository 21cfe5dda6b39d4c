#pragma once
// RunnerFixture: the runner as the game builds it (BuildCharacter), injected from a real
// container with the services it works with, a level with a straight start track, and an input
// system fed by a scripted pointer on a 720 x 1280 screen. Frames are stepped with the headless
// loop; the runner stands at the start of the track (Restart), and the remote tuning is the
// built-in one unless a test sets `kit` values.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Scene.h"
#include "engine/di/DiContainer.h"
#include "engine/host/HeadlessLoop.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedPointer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/TweenManager.h"
#include "framework/input/InputService.h"
#include "game/character/Character.h"
#include "game/character/CharacterAgent.h"
#include "game/character/CharacterBuilder.h"
#include "game/character/CharacterController.h"
#include "game/character/CharacterImmortalityService.h"
#include "game/character/CharacterLoseService.h"
#include "game/character/CharcterService.h"
#include "game/character/SlowDownCharacterConfig.h"
#include "game/character/SlowDownCharacterService.h"
#include "game/heads/PursueService.h"
#include "game/heads/PursueServiceConfig.h"
#include "game/presentation/FXService.h"
#include "game/storage/DVR.h"
#include "game/storage/DVRWrapper.h"
#include "tests/engine/core/Journal.h"
#include "tests/game/character/LevelStandIn.h"
#include "tests/game/storage/FakeRemoteKit.h"

namespace RunnerTest {

// FXService keeps its sound, haptic, fight and praise collaborators without calling them until
// the effects arrive; the runner's tests watch only its Start and Finish, so it gets stand-ins
// that are never touched.
template <class T>
T& NeverTouched() {
    alignas(16) static unsigned char storage[16];
    return *static_cast<T*>(static_cast<void*>(storage));
}

class RunnerFixture : public testing::Test {
protected:
    static constexpr float kTrackLength = 100.0f;
    static constexpr float kTrackWidth = 3.0f;

    void SetUp() override {
        EngineTest::ResetEngineGlobals();
        Engine::TweenManager::Reset();
        _previousKit = Zorbit::DVR::SetKit(&kit);
        scene = std::make_unique<Engine::Scene>();
        input = std::make_unique<Engine::InputSystem>();
        input->SetSource(&pointer);
        input->SetScreenSize({720, 1280});
        container = std::make_unique<Engine::DiContainer>();
        container->SetScene(scene.get());

        service = &Zorbit::BuildCharacter(*scene);
        levels = &scene->CreateGameObject("Levels").AddComponent<Zorbit::LevelService>();
        built = BuildLevel(*scene, Straight(kTrackLength), kTrackWidth, LevelGuns());
        MakeCurrent(*levels, *built.level);
        Bind();
        container->InjectGameObject(service->GetGameObject());
        container->Start();
        service->Restart();  // the level build, before the menu
    }

    void TearDown() override {
        container->Dispose();
        scene.reset();
        container.reset();
        input.reset();
        Engine::TweenManager::Reset();
        EngineTest::ResetEngineGlobals();
        Zorbit::DVR::SetKit(_previousKit);
    }

    static Zorbit::Level::GunsSettingsData LevelGuns() {
        Zorbit::Level::GunsSettingsData guns;
        guns.Traits = {0.3f, 0.4f, 0.5f, 0.6f, {{0.2f, 0.9f, 0.4f, 1.0f}, {1, 1, 1, 1}}};
        return guns;
    }

    void Frames(int n) { Engine::HeadlessLoop::RunFrames(*scene, n); }

    Zorbit::CharacterAgent& Agent() { return *service->Agent(); }
    Zorbit::CharacterController& Controller() { return *service->Controller(); }
    template <class T>
    T& Get() {
        return container->Resolve<T>();
    }

    // An object carrying T and a collider, placed on the runner's body so that the next
    // physics step reports the contact.
    template <class T>
    T& PlaceOnRunner(const char* name) {
        Engine::GameObject& object = scene->CreateGameObject(name);
        object.GetTransform().SetPosition(service->Character()->GetTransform().Position() +
                                          glm::vec3(0.0f, 0.9f, 0.3f));
        object.AddComponent<Engine::BoxCollider>(glm::vec3(0.0f), glm::vec3(1.0f));
        return object.AddComponent<T>();
    }

    GameStorageTest::FakeRemoteKit kit;
    Engine::ScriptedPointer pointer;
    std::unique_ptr<Engine::Scene> scene;
    std::unique_ptr<Engine::InputSystem> input;
    std::unique_ptr<Engine::DiContainer> container;
    Zorbit::CharcterService* service = nullptr;
    Zorbit::LevelService* levels = nullptr;
    BuiltLevel built;

private:
    void Bind() {
        using Engine::WithArgs;
        using namespace Zorbit;
        container->BindSingle<DEZ::InputService, DEZ::IInputService>(
            Engine::DiContainer::Factory<DEZ::InputService>([this](Engine::DiContainer&) {
                return std::make_unique<DEZ::InputService>(*input, nullptr,
                                                           DEZ::InputService::Device::Mobile);
            }));
        container->BindInstance<DVRWrapper>(std::make_unique<DVRWrapper>());
        BindLevels(*container, *levels);
        container->BindInstance<CharcterService>(*service);
        container->BindInstance<PursueServiceConfig>(std::make_unique<PursueServiceConfig>());
        container->BindInstance<SlowDownCharacterConfig>(
            std::make_unique<SlowDownCharacterConfig>());
        container->BindSingle<PursueService>(WithArgs<PursueServiceConfig, CharcterService>{});
        container->BindSingle<CharacterImmortalityService>(WithArgs<DVRWrapper>{});
        container->BindSingle<CharacterLoseService>(
            WithArgs<CharcterService, CharacterImmortalityService>{});
        container->BindSingle<SlowDownCharacterService>(
            WithArgs<CharcterService, SlowDownCharacterConfig>{});
        container->BindSingle<FXService>(
            Engine::DiContainer::Factory<FXService>([](Engine::DiContainer& c) {
                return std::make_unique<FXService>(
                    c.Resolve<CharcterService>(), NeverTouched<AudioService>(),
                    NeverTouched<HapticService>(), NeverTouched<FightService>(),
                    NeverTouched<FinalTrackService>(), NeverTouched<ShootFXServiceConfig>(),
                    NeverTouched<RewardPraiseService>(), c.Resolve<CharacterLoseService>());
            }));
    }

    Platform::IPublisherKit* _previousKit = nullptr;
};

}  // namespace RunnerTest
