#pragma once
// CollectionRig: the collection's services over a loaded GameStorage (a memory store) and a
// publisher kit whose tuned lists a test sets, with head groups built by hand: Add(group, ...)
// appends a record whose template is a bare head with that id.

#include <deque>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "game/heads/Head.h"
#include "game/heads/HeadTemplate.h"
#include "game/meta/HeadGroupsRepository.h"
#include "game/meta/HeadGroupsStorage.h"
#include "game/meta/RewardHeadProvider.h"
#include "game/meta/RewardHeadRepository.h"
#include "game/meta/RewardShopHeadsProvider.h"
#include "game/storage/DVR.h"
#include "game/storage/DVRWrapper.h"
#include "game/storage/GameStorage.h"
#include "tests/game/storage/FakeRemoteKit.h"

namespace MetaTest {

// A head that only carries its identity: it takes no services and never starts its behaviour,
// so placement can be tested without the whole game around it.
class BareTestHead : public Zorbit::Head {
public:
    void Construct(Engine::DiContainer&) override {}

protected:
    void Start() override {}
    void OnDestroy() override {}
};

// A head template whose build adds a bare head with `id`.
inline Zorbit::HeadTemplate BareHead(int id) {
    return Zorbit::HeadTemplate{
        id, Engine::Template("Head" + std::to_string(id), [id](Engine::GameObject& root) {
            root.AddComponent<BareTestHead>()._id = id;
        })};
}

struct CollectionRig {
    CollectionRig() {
        previousKit = Zorbit::DVR::SetKit(&kit);
        storage.SetStore(store);
    }
    ~CollectionRig() { Zorbit::DVR::SetKit(previousKit); }
    CollectionRig(const CollectionRig&) = delete;
    CollectionRig& operator=(const CollectionRig&) = delete;

    // Loads the stored progress (write `store` first to start from stored texts).
    void Load(int level = 0) {
        storage.Load();
        storage.CurrentLevel.SetValue(level);
    }
    void Tune(const std::string& key, const std::string& text) { kit.tuned[key] = text; }

    const Zorbit::HeadGroup::Data& Add(int group, int id, Zorbit::HeadCategory category,
                                       int openFromLevel, int weight = 1) {
        while (static_cast<int>(groups._groups.size()) <= group) groups._groups.emplace_back();
        templates.push_back(BareHead(id));
        Zorbit::HeadGroup::Data record;
        record.HeadTemplate = &templates.back();
        record.Category = category;
        record.Weight = weight;
        record.OpenFromLevel = openFromLevel;
        return groups._groups[static_cast<std::size_t>(group)]._headsData.emplace_back(record);
    }

    GameStorageTest::FakeRemoteKit kit;
    Platform::IPublisherKit* previousKit = nullptr;
    Engine::MemoryKeyValueStore store;
    Engine::Scene scene;
    Zorbit::GameStorage& storage =
        scene.CreateGameObject("Storage").AddComponent<Zorbit::GameStorage>();
    Zorbit::DVRWrapper dvr;
    std::deque<Zorbit::HeadTemplate> templates;  // stable addresses for the records
    Zorbit::HeadGroupsStorage groups;
    Zorbit::RewardHeadRepository rewardHeads{storage};
    Zorbit::RewardShopHeadsProvider shopHeads{dvr, storage};
    Zorbit::RewardHeadProvider levelHeads{dvr, storage};
    Zorbit::HeadGroupsRepository repository{groups, storage, rewardHeads, shopHeads};
};

}  // namespace MetaTest
