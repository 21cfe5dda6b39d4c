#pragma once
// UpgradesRig: an UpgradePlayerService on a GameStorage (a component of the caller's scene) over
// a memory store, with small tables in round numbers:
//   Distance: level 0 price 10 bonus 0, level 1 price 20 bonus 0.25, level 2 price 30 bonus 0.5
//   Rate:     level 0 price 15 bonus 0, level 1 price 25 bonus 0.5
// and upgrades offered from level 2. Write `store` before Load() to start from stored levels;
// Make() builds the service (before or after Load, as the test needs).

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "game/meta/UpgradePlayerService.h"
#include "game/meta/UpgradePlayerServiceConfig.h"
#include "game/meta/UpgradesStorageConfig.h"
#include "game/storage/GameStorage.h"

namespace MetaTest {

struct UpgradesRig {
    explicit UpgradesRig(Engine::Scene& scene) {
        using Zorbit::PlayerUpgrade;
        using Zorbit::UpgradeConfig;
        storage = &scene.CreateGameObject("Storage").AddComponent<Zorbit::GameStorage>();
        storage->SetStore(store);
        tables._upgrades = {
            {PlayerUpgrade::Distance, UpgradeConfig({{10, 0.0f}, {20, 0.25f}, {30, 0.5f}})},
            {PlayerUpgrade::Rate, UpgradeConfig({{15, 0.0f}, {25, 0.5f}})},
        };
        config.AvailableFromLevel = 2;
    }

    void Load() { storage->Load(); }
    Zorbit::UpgradePlayerService& Make() {
        service = std::make_unique<Zorbit::UpgradePlayerService>(*storage, tables, config);
        return *service;
    }

    Engine::MemoryKeyValueStore store;
    Zorbit::GameStorage* storage = nullptr;
    Zorbit::UpgradesStorageConfig tables;
    Zorbit::UpgradePlayerServiceConfig config;
    std::unique_ptr<Zorbit::UpgradePlayerService> service;
};

}  // namespace MetaTest
