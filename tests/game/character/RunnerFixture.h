/*
 * Builds a complete runner for each test and takes it apart again. SetUp creates the scene
 * objects, binds them and the services in a container, injects the scene, builds the level and
 * restarts the runner, and each of these steps needs the ones before it. Tests then steer through
 * the scripted pointer, step frames, and read results from the agent, the controller or a service
 * taken from the container. TearDown goes the other way, so that nothing is destroyed while
 * something else still refers to it.
 */
#pragma once
// RunnerFixture: the runner as the game builds it (BuildCharacter), injected from a real
// container with the services it works with, a level with a straight start track built by the
// level service from a level template, and an input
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
#include "engine/storage/MemoryKeyValueStore.h"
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
#include "game/core/MainCanvas.h"
#include "game/heads/PursueService.h"
#include "game/heads/PursueServiceConfig.h"
#include "game/level/LevelHeadPlaceholdersSubstitutor.h"
#include "game/level/LevelProvider.h"
#include "game/level/LevelService.h"
#include "game/level/LevelsStoragesStorage.h"
#include "game/levelend/FightService.h"
#include "game/levelend/FightServiceConfig.h"
#include "game/levelend/FinalTrackService.h"
#include "game/meta/HeadGroupsRepository.h"
#include "game/meta/HeadGroupsStorage.h"
#include "game/meta/RewardHeadProvider.h"
#include "game/meta/RewardHeadRepository.h"
#include "game/meta/RewardShopHeadsProvider.h"
#include "game/presentation/AudioService.h"
#include "game/presentation/FXService.h"
#include "game/presentation/HapticService.h"
#include "game/presentation/ShootFXServiceConfig.h"
#include "game/storage/DVR.h"
#include "game/storage/DVRWrapper.h"
#include "game/storage/GameStorage.h"
#include "game/ui/RewardPraiseConfig.h"
#include "game/ui/RewardPraiseService.h"
#include "tests/engine/core/Journal.h"
#include "tests/game/character/LevelStandIn.h"
#include "tests/game/storage/FakeRemoteKit.h"

namespace RunnerTest {

class RunnerFixture : public testing::Test {
protected:
    static constexpr float kTrackLength = 100.0f;
    static constexpr float kTrackWidth = 3.0f;

    void SetUp() override {
        EngineTest::ResetEngineGlobals();
        Engine::TweenManager::Reset();
        // The kit is shared by the whole process, so the one in use is remembered and put back in
        // TearDown. It is swapped before any game object exists, so they all read this test's
        // values.
        _previousKit = Zorbit::DVR::SetKit(&kit);
        scene = std::make_unique<Engine::Scene>();
        input = std::make_unique<Engine::InputSystem>();
        input->SetSource(&pointer);
        input->SetScreenSize({720, 1280});
        container = std::make_unique<Engine::DiContainer>();
        container->SetScene(scene.get());

        service = &Zorbit::BuildCharacter(*scene);
        Engine::GameObject& levelsObject = scene->CreateGameObject("Levels");
        auto& provider = levelsObject.AddComponent<Zorbit::LevelProvider>();
        // One list with one template is the least the provider needs to offer a level. The
        // provider only points to the lists, which therefore live in the fixture.
        _levelLists._storages.resize(1);
        _levelLists._storages[0]._level.push_back(
            LevelTemplate(Straight(kTrackLength), kTrackWidth, LevelGuns()));
        provider._storage = &_levelLists;
        levels = &levelsObject.AddComponent<Zorbit::LevelService>();
        levels->_provider = &provider;
        storage = &scene->CreateGameObject("Storage").AddComponent<Zorbit::GameStorage>();
        canvas = &scene->CreateGameObject("Canvas").AddComponent<Zorbit::MainCanvas>();
        audio = &scene->CreateGameObject("Audio").AddComponent<Zorbit::AudioService>();
        // Comes after the scene components are made, because Bind dereferences the pointers set
        // above.
        Bind();
        // Every root object is injected, the runner and the level service among them. The count is
        // read again on each pass, so a root added during injection would get its turn too.
        for (int i = 0; i < static_cast<int>(scene->RootCount()); ++i) {
            container->InjectGameObject(scene->GetRoot(i));
        }
        container->Start();
        // The saved state is loaded before the level is built, since services used with the level,
        // such as the head repositories, are given the storage.
        storage->Load();
        levels->Build();  // the level build, before the menu
        built = {levels->CurrentLevel(), levels->CurrentLevel()->StartTrack()};
        // Needs the level just built; without a current level Restart throws std::logic_error.
        service->Restart();
    }

    void TearDown() override {
        // The services are disposed while the scene still exists, because several of them hold
        // references to its components. The input system goes after the container, as the bound
        // input service refers to it.
        container->Dispose();
        scene.reset();
        container.reset();
        input.reset();
        Engine::TweenManager::Reset();
        EngineTest::ResetEngineGlobals();
        // Must happen before the fixture is destroyed, since the kit in use is a member of it and
        // would be left dangling for the next test.
        Zorbit::DVR::SetKit(_previousKit);
    }

    // Made afresh on each call, so tests can compare against the original values even after a
    // service has changed its own settings.
    static Zorbit::Level::GunsSettingsData LevelGuns() {
        Zorbit::Level::GunsSettingsData guns;
        guns.Traits = {0.3f, 0.4f, 0.5f, 0.6f, {{0.2f, 0.9f, 0.4f, 1.0f}, {1, 1, 1, 1}}};
        return guns;
    }

    // The tests count 60 frames as one second.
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
        // Uses the body's position at this moment. A body that is moving may have left the spot by
        // the next frame, so such tests move the object again afterwards.
        object.GetTransform().SetPosition(service->Character()->GetTransform().Position() +
                                          glm::vec3(0.0f, 0.9f, 0.3f));
        object.AddComponent<Engine::BoxCollider>(glm::vec3(0.0f), glm::vec3(1.0f));
        return object.AddComponent<T>();
    }

    // Tests may write to its `tuned` values even after SetUp; code that looks a value up later
    // gets the new one.
    GameStorageTest::FakeRemoteKit kit;
    // Declared before the input system, which keeps a pointer to it as its source.
    Engine::ScriptedPointer pointer;
    std::unique_ptr<Engine::Scene> scene;
    std::unique_ptr<Engine::InputSystem> input;
    std::unique_ptr<Engine::DiContainer> container;
    Zorbit::CharcterService* service = nullptr;
    Zorbit::LevelService* levels = nullptr;
    Zorbit::GameStorage* storage = nullptr;
    Zorbit::MainCanvas* canvas = nullptr;
    Zorbit::AudioService* audio = nullptr;
    // Level and start track of the one level that SetUp builds. These are plain pointers into the
    // scene and go stale once a test destroys the level.
    BuiltLevel built;

private:
    // Registers everything the runner's services ask for. Objects passed by reference stay owned
    // by the scene or the fixture, while those passed as unique_ptr are handed over to the
    // container. WithArgs lists the constructor arguments to resolve, in order.
    void Bind() {
        using Engine::WithArgs;
        using namespace Zorbit;
        // Needs a factory because its arguments, the input system and the device kind, are not
        // bound types. It is also reachable through its interface.
        container->BindSingle<DEZ::InputService, DEZ::IInputService>(
            Engine::DiContainer::Factory<DEZ::InputService>([this](Engine::DiContainer&) {
                return std::make_unique<DEZ::InputService>(*input, nullptr,
                                                           DEZ::InputService::Device::Mobile);
            }));
        container->BindInstance<Engine::IKeyValueStore>(_store);
        container->BindInstance<GameStorage>(*storage);
        container->BindInstance<MainCanvas>(*canvas);
        container->BindInstance<AudioService>(*audio);
        container->BindInstance<DVRWrapper>(std::make_unique<DVRWrapper>());
        container->BindInstance<LevelService>(*levels);
        container->BindInstance<CharcterService>(*service);
        container->BindInstance<HeadGroupsStorage>(std::make_unique<HeadGroupsStorage>());
        container->BindInstance<FightServiceConfig>(std::make_unique<FightServiceConfig>());
        container->BindInstance<ShootFXServiceConfig>(std::make_unique<ShootFXServiceConfig>());
        container->BindInstance<RewardPraiseConfig>(std::make_unique<RewardPraiseConfig>());
        container->BindSingle<RewardHeadRepository>(WithArgs<GameStorage>{});
        container->BindSingle<RewardShopHeadsProvider>(WithArgs<DVRWrapper, GameStorage>{});
        container->BindSingle<RewardHeadProvider>(WithArgs<DVRWrapper, GameStorage>{});
        container->BindSingle<HeadGroupsRepository>(
            WithArgs<HeadGroupsStorage, GameStorage, RewardHeadRepository,
                     RewardShopHeadsProvider>{});
        // Needs a factory because it takes the container itself as its first argument.
        container->BindSingle<LevelHeadPlaceholdersSubstitutor>(
            Engine::DiContainer::Factory<LevelHeadPlaceholdersSubstitutor>(
                [](Engine::DiContainer& c) {
                    return std::make_unique<LevelHeadPlaceholdersSubstitutor>(
                        c, c.Resolve<HeadGroupsRepository>(), c.Resolve<RewardHeadProvider>());
                }));
        container->BindSingle<HapticService>(WithArgs<GameStorage>{});
        // Names PursueService, which is bound only further down, so services must not be resolved
        // until Bind has finished.
        container->BindSingle<FightService>(WithArgs<FightServiceConfig, PursueService>{});
        container->BindSingle<FinalTrackService>(
            WithArgs<PursueService, GameStorage, DVRWrapper>{});
        container->BindSingle<RewardPraiseService>(WithArgs<RewardPraiseConfig, MainCanvas>{});
        container->BindInstance<PursueServiceConfig>(std::make_unique<PursueServiceConfig>());
        container->BindInstance<SlowDownCharacterConfig>(
            std::make_unique<SlowDownCharacterConfig>());
        container->BindSingle<PursueService>(WithArgs<PursueServiceConfig, CharcterService>{});
        container->BindSingle<CharacterImmortalityService>(WithArgs<DVRWrapper>{});
        container->BindSingle<CharacterLoseService>(
            WithArgs<CharcterService, CharacterImmortalityService>{});
        container->BindSingle<SlowDownCharacterService>(
            WithArgs<CharcterService, SlowDownCharacterConfig>{});
        // Depends on the most services of all, several of which have dependencies of their own, so
        // dropping a binding above can break this one as well.
        container->BindSingle<FXService>(
            WithArgs<CharcterService, AudioService, HapticService, FightService, FinalTrackService,
                     ShootFXServiceConfig, RewardPraiseService, CharacterLoseService>{});
    }

    Platform::IPublisherKit* _previousKit = nullptr;
    // Bound by reference and declared after the container, so it would be destroyed first;
    // TearDown resets the container before that can happen.
    Engine::MemoryKeyValueStore _store;
    Zorbit::LevelsStoragesStorage _levelLists;
};

}  // namespace RunnerTest
