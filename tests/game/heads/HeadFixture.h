/*
 * Builds a small world for head tests, drives it frame by frame and takes it down again. SetUp
 * makes the scene objects first, then binds them with the services into a container, because the
 * bindings refer to those objects. A test then spawns a head through that container, may set its
 * flags, and steps a frame to start it; after that it shoots water and steps frames until the
 * wanted state. Heads of one test share the fixture's config, the recording kit and the
 * container's single services, so they meet in the same crowd. TearDown must run in its given
 * order, since services refer to objects of the scene.
 */
#pragma once
// HeadFixture: heads as the game makes them (BuildHeadTemplate, instantiated through a real
// container with the services a head takes), next to the runner (BuildCharacter) standing on a
// straight 100-unit track along +z at percent 0.5 (z = 50). The runner's own parts are not
// injected or started: only his agent's place matters to the crowd. Frames are stepped with the
// headless loop; shots are fired straight at a head's WaterShootable.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/di/DiContainer.h"
#include "engine/host/HeadlessLoop.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/tween/TweenManager.h"
#include "game/character/CharacterAgent.h"
#include "game/character/CharacterBuilder.h"
#include "game/character/CharacterImmortalityService.h"
#include "game/character/CharcterService.h"
#include "game/heads/Head.h"
#include "game/heads/HeadConfig.h"
#include "game/heads/HeadPresenter.h"
#include "game/heads/HeadTemplateBuilder.h"
#include "game/heads/HeadTrigger.h"
#include "game/heads/PursueService.h"
#include "game/heads/PursueServiceConfig.h"
#include "game/level/Track.h"
#include "game/levelend/FightService.h"
#include "game/levelend/FightServiceConfig.h"
#include "game/levelend/FinalTrackService.h"
#include "game/meta/EvolveHeadsRepository.h"
#include "game/meta/RewardHeadRepository.h"
#include "game/services/AdService.h"
#include "game/services/AdServiceConfig.h"
#include "game/shooting/WaterShootable.h"
#include "game/storage/DVR.h"
#include "game/storage/DVRWrapper.h"
#include "game/storage/GameStorage.h"
#include "game/track/AdHeadFlaskFactory.h"
#include "game/track/AdHeadFlaskFactoryConfig.h"
#include "tests/engine/core/Journal.h"
#include "tests/game/services/RecordingKit.h"

namespace HeadTest {

// Short, round timings keep the tests to a few dozen frames, and the tests count on them: at 60
// frames per second an evolve pulse of 0.2 s lasts 12 frames and a jump of 0.5 s lasts 30.
inline Zorbit::HeadConfig TestHeadConfig() {
    Zorbit::HeadConfig config;
    config.ShakeAfreshInterval = 0.3f;
    config.EvolveDuration = 0.2f;
    config.EvolveAddScale = 0.5f;
    config.DamageTakeDuration = 0.1f;
    config.JumpToPursueHeight = 2.0f;
    config.JumpToPursueDuration = 0.5f;
    config.ScaleInPursue = glm::vec3(0.8f);
    config.PursueMoveSpeed = 10.0f;
    config.PursueRotationSpeed = 360.0f;
    config.JumpFrequency = 6.0f;
    config.JumpHeight = 0.3f;
    config.FightScale = glm::vec3(1.2f);
    config.StunnedForcePower = 4.0f;
    config.StunnedForceFrictionFactor = 2.0f;
    config.DeathPunchDuration = 0.5f;
    config.DeathPunchPower = 1.0f;
    config.DeathFadeOffset = 0.3f;
    config.DeathFadeDuration = 0.2f;
    config.BannerShowDuration = 0.1f;
    config.BannerHideDuration = 0.1f;
    config.ChewPhaseDuration = 0.1f;
    config.ChewCount = 2;
    return config;
}

// A kind of head with three stages (health 5, 8, 12).
inline Zorbit::HeadDescription ThreeStageHead(int id = 7, int thirst = 3) {
    Zorbit::HeadDescription description;
    // The ID is the kind. A newcomer merges into a crowd head of the same kind, so tests that need
    // separate crowd members pass different ids.
    description.ID = id;
    // Shoot sends 1 unit of water per shot, so this is also the number of shots that fill the
    // head.
    description.ThirstMax = thirst;
    description.Stages = {{5, 1, 0.5f}, {8, 2, 0.6f}, {12, 3, 0.7f}};
    return description;
}

class HeadFixture : public testing::Test {
protected:
    static constexpr float kTrackLength = 100.0f;

    void SetUp() override {
        // Engine globals and tweens outlive a scene; they are cleared here and again in TearDown,
        // so a test starts clean even after one that left them changed.
        EngineTest::ResetEngineGlobals();
        Engine::TweenManager::Reset();
        // The recording kit goes in before any service exists, and the replaced one is kept so
        // that TearDown can put it back.
        _previousKit = Zorbit::DVR::SetKit(&kit);
        scene = std::make_unique<Engine::Scene>();
        container = std::make_unique<Engine::DiContainer>();
        container->SetScene(scene.get());

        character = &Zorbit::BuildCharacter(*scene);
        track = &scene->CreateGameObject("Track").AddComponent<Zorbit::Track>();
        track->_spline.SetPoints({{0, 0, 0}, {0, 0, kTrackLength}});
        Agent().SetTrack(track);
        // Half of the 100-unit track puts the runner at z = 50, ten units short of where Spawn
        // places a head by default.
        Agent().Percent().SetValue(0.5f);
        storage = &scene->CreateGameObject("Storage").AddComponent<Zorbit::GameStorage>();
        // Bind dereferences `character` and `storage`, so both must have been created by now.
        Bind();
        container->Start();
        container->InjectGameObject(storage->GetGameObject());
        // Loading waits for the injection on the line before, which gives the storage component
        // its dependencies.
        storage->Load();
    }

    void TearDown() override {
        // Services are disposed while the runner and the storage still exist, because both are
        // scene objects bound by reference. After the scene is reset, `character`, `track` and
        // `storage` dangle.
        container->Dispose();
        scene.reset();
        container.reset();
        Engine::TweenManager::Reset();
        EngineTest::ResetEngineGlobals();
        // The kit is a member of this fixture and dies with it, so the global pointer must go back
        // to the previous kit.
        Zorbit::DVR::SetKit(_previousKit);
    }

    // A head of `description` at `position`, built but not started (flags may still be set).
    Zorbit::Head& Spawn(const Zorbit::HeadDescription& description,
                        const glm::vec3& position = {0.0f, 0.0f, 60.0f}) {
        Zorbit::HeadAssets assets;
        // The address of the fixture's config is passed, so a test that wants other timings
        // changes `config` before it spawns the head.
        assets.Config = &config;
        const Zorbit::HeadTemplate made = Zorbit::BuildHeadTemplate(description, assets);
        // glm takes w first, so this quaternion means no rotation.
        Engine::GameObject& object =
            container->Instantiate(made.Object, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        return *object.GetComponent<Zorbit::Head>();
    }
    // Spawned and started (one frame).
    Zorbit::Head& SpawnStarted(const Zorbit::HeadDescription& description,
                               const glm::vec3& position = {0.0f, 0.0f, 60.0f}) {
        Zorbit::Head& head = Spawn(description, position);
        Frames(1);
        return head;
    }

    // All shots land within the current frame. `duration` is the length of one hit, and half of
    // the filling hit's duration is what a head waits before it jumps.
    static void Shoot(Zorbit::Head& head, int times, bool isPoop = false, float duration = 0.4f) {
        // The `true` includes inactive children, so a hidden part is found instead of giving a
        // null pointer.
        auto* shootable = head.GetGameObject().GetComponentInChildren<Zorbit::WaterShootable>(true);
        for (int i = 0; i < times; ++i) shootable->Shoot(duration, 1, isPoop);
    }
    static bool TriggerShown(const Zorbit::Head& head) {
        auto* trigger = head.GetGameObject().GetComponentInChildren<Zorbit::HeadTrigger>(true);
        return trigger->GetGameObject().ActiveSelf();
    }

    void Frames(int n) { Engine::HeadlessLoop::RunFrames(*scene, n); }
    // Frames until the head is in `state` (at most `max`); returns the frames run.
    int FramesUntil(const Zorbit::Head& head, Zorbit::Head::State state, int max = 600) {
        // Running out of frames raises no failure, so callers check the state afterwards.
        return Engine::HeadlessLoop::RunUntil(
            *scene, [&] { return head.CurrentState() == state; }, max);
    }

    Zorbit::CharacterAgent& Agent() { return *character->Agent(); }
    template <class T>
    T& Get() {
        // Services bound as single resolve to the instance that the heads were given, so a test
        // can fire their events or count the crowd directly.
        return container->Resolve<T>();
    }

    Zorbit::HeadConfig config = TestHeadConfig();
    ServicesTest::RecordingKit kit;
    std::unique_ptr<Engine::Scene> scene;
    std::unique_ptr<Engine::DiContainer> container;
    Zorbit::CharcterService* character = nullptr;
    Zorbit::Track* track = nullptr;
    Zorbit::GameStorage* storage = nullptr;

private:
    void Bind() {
        using Engine::WithArgs;
        using namespace Zorbit;
        // Scene objects and the store are bound by reference and stay owned elsewhere; the wrapper
        // and the configs are handed over as unique pointers and belong to the container.
        container->BindInstance<Engine::IKeyValueStore>(_store);
        container->BindInstance<GameStorage>(*storage);
        container->BindInstance<DVRWrapper>(std::make_unique<DVRWrapper>());
        container->BindInstance<CharcterService>(*character);
        container->BindInstance<PursueServiceConfig>(std::make_unique<PursueServiceConfig>());
        container->BindInstance<FightServiceConfig>(std::make_unique<FightServiceConfig>());
        container->BindInstance<AdServiceConfig>(std::make_unique<AdServiceConfig>());
        container->BindInstance<AdHeadFlaskFactoryConfig>(
            std::make_unique<AdHeadFlaskFactoryConfig>());
        // WithArgs lists the constructor's parameter types in order; a change to a service's
        // constructor has to be repeated here.
        container->BindSingle<PursueService>(WithArgs<PursueServiceConfig, CharcterService>{});
        container->BindSingle<FightService>(WithArgs<FightServiceConfig, PursueService>{});
        container->BindSingle<FinalTrackService>(
            WithArgs<PursueService, GameStorage, DVRWrapper>{});
        container->BindSingle<AdService>(WithArgs<AdServiceConfig, DVRWrapper, GameStorage>{});
        container->BindSingle<AdHeadFlaskFactory>(WithArgs<AdHeadFlaskFactoryConfig>{});
        container->BindSingle<RewardHeadRepository>(WithArgs<GameStorage>{});
        container->BindSingle<EvolveHeadsRepository>(WithArgs<GameStorage>{});
        container->BindSingle<CharacterImmortalityService>(WithArgs<DVRWrapper>{});
    }

    Platform::IPublisherKit* _previousKit = nullptr;
    Engine::MemoryKeyValueStore _store;
};

}  // namespace HeadTest
