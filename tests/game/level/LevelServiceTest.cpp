/*
 * Runs the level service against a real container, storage and provider, with a recording double
 * in place of the substitutor that would fill in heads. A build takes the stored index, gets a
 * template from the provider, creates the instance under the service's object, injects it before
 * it wakes, hands its placeholders over and queues their objects for destruction. Destruction
 * completes only when the loop steps, so several tests look both before and after a step. The
 * templates are tiny levels named A, B and C, which lets a test tell by name which one was built.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/di/DiContainer.h"
#include "engine/di/IInjectable.h"
#include "engine/host/HeadlessLoop.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "game/level/Level.h"
#include "game/level/LevelHeadPlaceholdersSubstitutor.h"
#include "game/level/LevelHeadsContainer.h"
#include "game/level/LevelProvider.h"
#include "game/level/LevelService.h"
#include "game/level/LevelsStoragesStorage.h"
#include "game/level/PlaceholderHead.h"
#include "game/meta/HeadGroupsRepository.h"
#include "game/meta/HeadGroupsStorage.h"
#include "game/meta/RewardHeadProvider.h"
#include "game/meta/RewardHeadRepository.h"
#include "game/meta/RewardShopHeadsProvider.h"
#include "game/storage/DVRWrapper.h"
#include "game/storage/GameStorage.h"

namespace {

using Engine::DiContainer;
using Engine::GameObject;
using Zorbit::Level;
using Zorbit::LevelService;

// Remembers every batch of placeholders it was handed, by object name, and whether each was
// still untouched (not yet queued for destruction) when it arrived.
class RecordingSubstitutor final : public Zorbit::LevelHeadPlaceholdersSubstitutor {
public:
    using LevelHeadPlaceholdersSubstitutor::LevelHeadPlaceholdersSubstitutor;

    // Does not call the base version, so no heads are created and the tests see only what the
    // service itself does. Names are copied as strings because the placeholder objects are gone
    // after the next step.
    void SubstitutePlaceholders(
        const std::vector<Zorbit::PlaceholderHead*>& placeholders) override {
        std::vector<std::string> names;
        for (Zorbit::PlaceholderHead* p : placeholders) {
            names.push_back(p->GetGameObject().GetName());
            if (p->GetGameObject().IsDestroyQueued()) ++destroyedBeforeHandedOver;
        }
        calls.push_back(names);
    }

    std::vector<std::vector<std::string>> calls;
    int destroyedBeforeHandedOver = 0;
};

// Records its injection and whether it happened before the component woke.
class InjectionProbe final : public Engine::Component, public Engine::IInjectable {
public:
    // The flag is still false here if injection comes first. Awake sets it later, so the order of
    // the two calls can be read afterwards.
    void Construct(DiContainer& container) override {
        ++constructs;
        injectedBy = &container;
        constructedBeforeAwake = !awoken;
    }
    int constructs = 0;
    DiContainer* injectedBy = nullptr;
    bool constructedBeforeAwake = false;
    bool awoken = false;

protected:
    void Awake() override { awoken = true; }
};

// A level with a probe, and two placeholders below its heads container, one of them under
// an inactive group.
Engine::Template TestLevel(const std::string& name) {
    // The function runs for each instance, so every build gets a fresh probe and fresh
    // placeholders.
    return Engine::Template(name, [](GameObject& root) {
        Engine::Scene& scene = root.GetScene();
        root.AddComponent<Level>();
        scene.CreateGameObject("Probe", &root.GetTransform()).AddComponent<InjectionProbe>();
        GameObject& heads = scene.CreateGameObject("LevelHeads", &root.GetTransform());
        heads.AddComponent<Zorbit::LevelHeadsContainer>();
        scene.CreateGameObject("P1", &heads.GetTransform()).AddComponent<Zorbit::PlaceholderHead>();
        GameObject& group = scene.CreateGameObject("Group", &heads.GetTransform());
        scene.CreateGameObject("P2", &group.GetTransform()).AddComponent<Zorbit::PlaceholderHead>();
        // P2 now sits in an inactive branch, so a search that skips inactive objects would miss it
        // and leave it in the level.
        group.SetActive(false);
    });
}

// Wires the service as the game would, with one list of three levels. Members are destroyed in
// reverse order of declaration, so the container goes before the store and the scene it refers to.
class LevelServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& storage = _scene.CreateGameObject("Storage").AddComponent<Zorbit::GameStorage>();
        _gameStorage = &storage;

        for (const char* name : {"A", "B", "C"}) _list._level.push_back(TestLevel(name));
        _storages._storages.push_back(_list);

        auto& provider = _scene.CreateGameObject("Levels").AddComponent<Zorbit::LevelProvider>();
        // The provider keeps a pointer to the fixture's table, so a test can swap a list in
        // _storages after set-up and the next build uses it.
        provider._storage = &_storages;
        _serviceObject = &_scene.CreateGameObject("LevelService");
        _service = &_serviceObject->AddComponent<LevelService>();
        _service->_provider = &provider;

        using Engine::WithArgs;
        _container.SetScene(&_scene);
        _container.BindInstance<Engine::MemoryKeyValueStore, Engine::IKeyValueStore>(_store);
        _container.BindInstance<Zorbit::GameStorage>(storage);
        _container.BindInstance<Zorbit::DVRWrapper>(std::make_unique<Zorbit::DVRWrapper>());
        _container.BindSingle<Zorbit::HeadGroupsStorage>(WithArgs<>{});
        _container.BindSingle<Zorbit::RewardHeadRepository>(WithArgs<Zorbit::GameStorage>{});
        _container.BindSingle<Zorbit::RewardShopHeadsProvider>(
            WithArgs<Zorbit::DVRWrapper, Zorbit::GameStorage>{});
        _container.BindSingle<Zorbit::HeadGroupsRepository>(
            WithArgs<Zorbit::HeadGroupsStorage, Zorbit::GameStorage, Zorbit::RewardHeadRepository,
                     Zorbit::RewardShopHeadsProvider>{});
        _container.BindSingle<Zorbit::RewardHeadProvider>(
            WithArgs<Zorbit::DVRWrapper, Zorbit::GameStorage>{});
        // Bound under both the concrete and the base type: the service is given the recorder
        // through the base, and the fixture resolves the same object by its own type to read the
        // calls.
        _container.BindSingle<RecordingSubstitutor, Zorbit::LevelHeadPlaceholdersSubstitutor>(
            DiContainer::Factory<RecordingSubstitutor>([](DiContainer& c) {
                return std::make_unique<RecordingSubstitutor>(
                    c, c.Resolve<Zorbit::HeadGroupsRepository>(),
                    c.Resolve<Zorbit::RewardHeadProvider>());
            }));
        // All bindings must be in place before the container starts and injects the scene objects,
        // the service among them. The storage is loaded after that, and the tests set the level
        // index on top of the loaded values.
        _container.Start();
        _container.InjectScene(_scene);
        storage.Load();
        _substitutor = &_container.Resolve<RecordingSubstitutor>();
    }

    void StoreLevel(int index) { _gameStorage->CurrentLevel.SetValue(index); }
    // Needs a current level, as the pointer is not checked; tests that may have none ask
    // CurrentLevel() instead.
    GameObject& Built() { return _service->CurrentLevel()->GetGameObject(); }
    static InjectionProbe& Probe(GameObject& level) {
        // Passing true includes inactive objects, without which the probe of a hidden level would
        // not be found.
        return *level.GetComponentInChildren<InjectionProbe>(true);
    }

    Engine::Scene _scene;
    Engine::MemoryKeyValueStore _store;
    DiContainer _container;
    Zorbit::LevelsStorage _list;
    Zorbit::LevelsStoragesStorage _storages;
    Zorbit::GameStorage* _gameStorage = nullptr;
    GameObject* _serviceObject = nullptr;
    LevelService* _service = nullptr;
    RecordingSubstitutor* _substitutor = nullptr;
};

TEST_F(LevelServiceTest, BuildsTheLevelOfTheStoredIndexAsItsChild) {
    struct Case {
        int stored;
        std::string level;
    };
    // Indexes wrap around the three levels: 3 gives 3 % 3 = 0, so A, and 44 gives 44 % 3 = 2, so
    // C. Each pass builds over the level of the pass before.
    const Case cases[] = {{0, "A"}, {2, "C"}, {3, "A"}, {4, "B"}, {44, "C"}};
    EXPECT_EQ(_service->CurrentLevel(), nullptr);
    for (const Case& c : cases) {
        StoreLevel(c.stored);
        _service->Build();
        ASSERT_NE(_service->CurrentLevel(), nullptr);
        EXPECT_EQ(Built().GetName(), c.level) << "stored " << c.stored;
        EXPECT_EQ(Built().GetTransform().GetParent(), &_serviceObject->GetTransform());
    }
}

TEST_F(LevelServiceTest, EveryInjectableComponentOfTheLevelIsConstructedBeforeItWakes) {
    _service->Build();
    InjectionProbe& probe = Probe(Built());
    EXPECT_EQ(probe.constructs, 1);
    EXPECT_EQ(probe.injectedBy, &_container);
    EXPECT_TRUE(probe.constructedBeforeAwake);
    EXPECT_TRUE(probe.awoken);
}

TEST_F(LevelServiceTest, PlaceholdersGoToTheSubstitutorThenTheirObjectsAreDestroyed) {
    _service->Build();
    ASSERT_EQ(_substitutor->calls.size(), 1u);
    // Both placeholders arrive in one call and in hierarchy order, including the one under the
    // inactive group.
    EXPECT_EQ(_substitutor->calls[0], (std::vector<std::string>{"P1", "P2"}));
    EXPECT_EQ(_substitutor->destroyedBeforeHandedOver, 0);

    // The placeholders are only queued for destruction during the build; this step removes them.
    // The heads container above them has to survive it.
    Engine::HeadlessLoop::Step(_scene);
    GameObject& level = Built();
    EXPECT_TRUE(level.GetComponentsInChildren<Zorbit::PlaceholderHead>(true).empty());
    EXPECT_NE(level.GetComponentInChildren<Zorbit::LevelHeadsContainer>(true), nullptr);
    EXPECT_EQ(&_service->CurrentLevel()->LevelHeads(),
              level.GetComponentInChildren<Zorbit::LevelHeadsContainer>(true));
}

TEST_F(LevelServiceTest, BuildingAgainDestroysThePreviousInstance) {
    _service->Build();
    GameObject& first = Built();
    // Taken while the object still exists, because the reference itself must not be used once the
    // step below has destroyed it.
    const Engine::AliveToken firstAlive = first.GetAliveToken();

    _service->Build();
    // Until the loop steps, both instances exist side by side: the old one is queued, and
    // CurrentLevel() already gives the new one.
    EXPECT_TRUE(first.IsDestroyQueued());
    EXPECT_NE(&Built(), &first);
    EXPECT_EQ(_substitutor->calls.size(), 2u);

    Engine::HeadlessLoop::Step(_scene);
    EXPECT_FALSE(firstAlive.IsAlive());
    ASSERT_NE(_service->CurrentLevel(), nullptr);
    EXPECT_EQ(_serviceObject->GetTransform().ChildCount(), 1);
    EXPECT_EQ(Probe(Built()).constructs, 1);
}

TEST_F(LevelServiceTest, ALevelDestroyedFromOutsideIsNoLongerCurrent) {
    _service->Build();
    Engine::Destroy(Built());
    Engine::HeadlessLoop::Step(_scene);
    EXPECT_EQ(_service->CurrentLevel(), nullptr);
    _service->Build();
    EXPECT_NE(_service->CurrentLevel(), nullptr);
}

TEST_F(LevelServiceTest, ToNextLevelStoresTheNextIndexAtOnceForTheNextBuild) {
    StoreLevel(4);
    _service->Build();
    _service->ToNextLevel();
    EXPECT_EQ(_gameStorage->CurrentLevel.Value(), 5);
    // Read from the key-value store without any explicit save, so setting the index has to write
    // it through immediately. The next build then uses 5 % 3 = 2, which is C.
    EXPECT_EQ(_store.GetInt("CURRENTLEVEL"), 5);
    EXPECT_EQ(Built().GetName(), "B");  // the instance stays until the next build
    _service->Build();
    EXPECT_EQ(Built().GetName(), "C");
}

TEST_F(LevelServiceTest, HideAndShowSwitchTheLevelInstanceWithTheService) {
    _service->Build();
    _service->Hide();
    EXPECT_FALSE(Built().ActiveInHierarchy());
    // Hiding must reach the components inside the level, so that they stop being active and
    // enabled, while the instance itself stays and can be shown again.
    EXPECT_FALSE(Probe(Built()).IsActiveAndEnabled());
    _service->Show();
    EXPECT_TRUE(Built().ActiveInHierarchy());
    EXPECT_TRUE(Probe(Built()).IsActiveAndEnabled());
}

TEST_F(LevelServiceTest, BrokenLevelTemplatesAreSetUpErrors) {
    Zorbit::LevelsStorage broken;
    broken._level.emplace_back("NoLevel", [](GameObject&) {});
    broken._level.emplace_back("NoHeads", [](GameObject& root) { root.AddComponent<Level>(); });
    // Replaces the three good levels with two faulty ones: index 0 lacks the Level component,
    // index 1 has it but lacks a heads container. Both builds must throw, yet only the second
    // leaves its instance under the service once the loop has stepped.
    _storages._storages[0] = broken;

    StoreLevel(0);
    EXPECT_THROW(_service->Build(), std::logic_error);
    StoreLevel(1);
    EXPECT_THROW(_service->Build(), std::logic_error);
    Engine::HeadlessLoop::Step(_scene);
    EXPECT_EQ(_serviceObject->GetTransform().ChildCount(), 1);  // only the level without heads
}

}  // namespace
