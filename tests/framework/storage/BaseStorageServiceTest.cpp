/*
 * Checks how a storage component fills its property fields from a key-value store. A storage lists
 * its fields in DeclareProperties, and Load turns each declared name into an upper-case key and
 * reads the values in that order. The fixture puts storages on scene objects and connects them to
 * a CountingStore, whose log shows which keys were read and when. A store has to be supplied,
 * through SetStore or the container, before Load is called.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/di/DiContainer.h"
#include "engine/rx/CompositeDisposable.h"
#include "framework/storage/BaseStorageService.h"
#include "framework/storage/StoragePropertyBool.h"
#include "framework/storage/StoragePropertyFloat.h"
#include "framework/storage/StoragePropertyInt.h"
#include "framework/storage/StoragePropertyString.h"
#include "tests/framework/storage/CountingStore.h"

namespace {

using FrameworkTest::CountingStore;

// Declared out of alphabetical order, so declaration order is visible.
class ProgressStorage final : public DEZ::BaseStorageService {
public:
    DEZ::StoragePropertyInt CurrentLevel;
    DEZ::StoragePropertyBool Haptic;
    DEZ::StoragePropertyFloat SoundLevel;
    DEZ::StoragePropertyString RewardedHeads;

protected:
    // Fields are given as pointers to members together with the name that becomes the key, so the
    // string, not the C++ identifier, decides where a value is stored.
    void DeclareProperties(DEZ::StoragePropertyList& properties) override {
        properties.Add("CurrentLevel", &ProgressStorage::CurrentLevel)
            .Add("Haptic", &ProgressStorage::Haptic)
            .Add("SoundLevel", &ProgressStorage::SoundLevel)
            .Add("RewardedHeads", &ProgressStorage::RewardedHeads);
    }
};

// A base storage with a field of its own, and a storage derived from it that forwards the base's
// declarations and even names the inherited field through itself.
class SharedStorage : public DEZ::BaseStorageService {
public:
    DEZ::StoragePropertyInt Shared;

protected:
    void DeclareProperties(DEZ::StoragePropertyList& properties) override {
        properties.Add("Shared", &SharedStorage::Shared);
    }
};

class OwnStorage final : public SharedStorage {
public:
    DEZ::StoragePropertyInt Own;

protected:
    void DeclareProperties(DEZ::StoragePropertyList& properties) override {
        SharedStorage::DeclareProperties(properties);
        // Naming the field through OwnStorage does not change its type: &OwnStorage::Shared is
        // still a pointer to a member of SharedStorage, the class that declares it. Neither this
        // entry nor the forwarded one makes an OwnStorage load Shared.
        properties.Add("Shared", &OwnStorage::Shared).Add("Own", &OwnStorage::Own);
    }
};

class TwiceStorage final : public DEZ::BaseStorageService {
public:
    DEZ::StoragePropertyInt Money;
    DEZ::StoragePropertyInt money;

protected:
    void DeclareProperties(DEZ::StoragePropertyList& properties) override {
        // Two distinct fields whose names both become MONEY, so they would share one entry in the
        // store.
        properties.Add("Money", &TwiceStorage::Money).Add("money", &TwiceStorage::money);
    }
};

class StorageServiceTest : public ::testing::Test {
protected:
    template <class Storage>
    Storage& Make() {
        auto& storage = _scene.CreateGameObject("storage").AddComponent<Storage>();
        // Done here because Load throws without a store. The storage is not loaded yet, so a test
        // can still fill the store or subscribe first.
        storage.SetStore(store);
        return storage;
    }

    // Declared before the scene, so it is destroyed after the storages that use it.
    CountingStore store;

private:
    Engine::Scene _scene;
};

TEST_F(StorageServiceTest, KeysAreTheFieldNamesInUpperCase) {
    store.SetInt("CURRENTLEVEL", 4);
    store.SetInt("HAPTIC", 1);
    store.SetFloat("SOUNDLEVEL", 0.5f);
    store.SetString("REWARDEDHEADS", R"({"Ids":[13,11]})");
    auto& storage = Make<ProgressStorage>();
    storage.Load();
    EXPECT_EQ(storage.CurrentLevel.PropertyName(), "CURRENTLEVEL");
    EXPECT_EQ(storage.RewardedHeads.PropertyName(), "REWARDEDHEADS");
    EXPECT_EQ(storage.CurrentLevel.Value(), 4);
    EXPECT_TRUE(storage.Haptic.Value());
    // Exact comparison works because 0.5 has an exact float representation.
    EXPECT_EQ(storage.SoundLevel.Value(), 0.5f);
    EXPECT_EQ(storage.RewardedHeads.Value(), R"({"Ids":[13,11]})");
}

TEST_F(StorageServiceTest, LoadFollowsDeclarationOrder) {
    auto& storage = Make<ProgressStorage>();
    std::vector<std::string> pushed;
    Engine::CompositeDisposable subscriptions;
    // The callback keeps name by value, since the parameter is gone when it runs, and pushed by
    // reference, so all four write to one list.
    auto note = [&](const char* name) { return [&pushed, name] { pushed.push_back(name); }; };
    // Subscribed in the reverse of the declared order, so the order seen after Load cannot come
    // from the order of subscription.
    subscriptions.Add(storage.RewardedHeads.Subscribe(note("RewardedHeads")));
    subscriptions.Add(storage.SoundLevel.Subscribe(note("SoundLevel")));
    subscriptions.Add(storage.Haptic.Subscribe(note("Haptic")));
    subscriptions.Add(storage.CurrentLevel.Subscribe(note("CurrentLevel")));
    pushed.clear();  // the zero values handed at subscription
    // Drops earlier entries, so the log holds only what Load itself reads.
    store.reads.clear();
    storage.Load();
    EXPECT_EQ(pushed,
              (std::vector<std::string>{"CurrentLevel", "Haptic", "SoundLevel", "RewardedHeads"}));
    EXPECT_EQ(store.reads,
              (std::vector<std::string>{"CURRENTLEVEL", "HAPTIC", "SOUNDLEVEL", "REWARDEDHEADS"}));
}

TEST_F(StorageServiceTest, OnlyFieldsOfTheConcreteStorageAreLoaded) {
    store.SetInt("SHARED", 8);
    store.SetInt("OWN", 3);
    store.reads.clear();
    auto& own = Make<OwnStorage>();
    own.Load();
    EXPECT_EQ(own.Own.Value(), 3);
    EXPECT_FALSE(own.Shared.IsLoaded());
    // The store holds 8 under SHARED, so 0 shows that the field was left alone and not merely read
    // from a missing entry.
    EXPECT_EQ(own.Shared.Value(), 0);
    EXPECT_EQ(store.reads, (std::vector<std::string>{"OWN"}));

    auto& shared = Make<SharedStorage>();  // the base on its own still loads its field
    shared.Load();
    EXPECT_EQ(shared.Shared.Value(), 8);
}

TEST_F(StorageServiceTest, DeclaringAKeyTwiceThrows) {
    auto& storage = Make<TwiceStorage>();
    try {
        // The clash is reported by Load; creating the storage and giving it a store do not throw.
        storage.Load();
        FAIL() << "no exception";
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string(error.what()).find("MONEY is declared twice"), std::string::npos)
            << error.what();
    }
}

TEST(StorageService, LoadNeedsAStoreFromTheContainerOrSetStore) {
    Engine::Scene scene;
    auto& object = scene.CreateGameObject("storage");
    auto& storage = object.AddComponent<ProgressStorage>();
    EXPECT_THROW(storage.Load(), std::logic_error);

    CountingStore store;
    store.SetInt("CURRENTLEVEL", 6);
    Engine::DiContainer container;
    // Makes the store available under the IKeyValueStore interface, so that injecting the object
    // can supply it without a call to SetStore.
    container.BindInstance<CountingStore, Engine::IKeyValueStore>(store);
    container.InjectGameObject(object);
    // The same storage that threw above now loads, so the earlier failure does not spoil it.
    storage.Load();
    EXPECT_EQ(storage.CurrentLevel.Value(), 6);
}

}  // namespace
