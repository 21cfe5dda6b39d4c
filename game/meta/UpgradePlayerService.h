#pragma once
// UpgradePlayerService: the runner's two permanent gun upgrades (fire distance and fire rate):
// their stored levels, the table record of each level and the bonuses the shoot line adds to
// its distance and rate factors.
//
// Contract:
// - GetLevel / SetLevel read and write GameStorage::FireDistanceLevel (Distance) and
//   FireRateLevel (Rate). Writing needs the loaded storage (GameStorage.h).
// - GetData(upgrade) is the table record at the stored level (clamped to the table, so a level
//   beyond it keeps the last record: UpgradesStorageConfig.h).
// - Upgradelevel(upgrade) raises the stored level by one, with no upper limit, then OnUpdated()
//   emits the kind.
// - Distance() and Rate() are the Value of the record at the stored level, evaluated at
//   construction and whenever that stored level is written; they notify on change only. Before
//   GameStorage::Load the stored levels read 0.
// - IsAvailable() is GameStorage::CurrentLevel >= AvailableFromLevel, read at each call.
// The storage and both configuration assets must outlive the service.

#include "engine/rx/Observable.h"
#include "engine/rx/ReadOnlyReactiveProperty.h"
#include "engine/rx/Subject.h"
#include "game/meta/PlayerUpgrade.h"
#include "game/meta/UpgradesStorageConfig.h"

namespace DEZ {
class StoragePropertyInt;
}

namespace Zorbit {

class GameStorage;
class UpgradePlayerServiceConfig;

class UpgradePlayerService {
public:
    UpgradePlayerService(GameStorage& gameStorage, UpgradesStorageConfig& upgrades,
                         UpgradePlayerServiceConfig& config);
    UpgradePlayerService(const UpgradePlayerService&) = delete;
    UpgradePlayerService& operator=(const UpgradePlayerService&) = delete;

    int GetLevel(PlayerUpgrade upgrade) const;
    void SetLevel(PlayerUpgrade upgrade, int level);
    const UpgradeConfig::Data& GetData(PlayerUpgrade upgrade) const;
    void Upgradelevel(PlayerUpgrade upgradeType);

    const Engine::ReadOnlyReactiveProperty<float>& Distance() const { return _distance; }
    const Engine::ReadOnlyReactiveProperty<float>& Rate() const { return _rate; }
    bool IsAvailable() const;
    Engine::Observable<PlayerUpgrade> OnUpdated() const { return _onUpdated.AsObservable(); }

private:
    // The stored level of `upgrade`; an unknown kind throws std::invalid_argument.
    DEZ::StoragePropertyInt& Level(PlayerUpgrade upgrade) const;
    Engine::ReadOnlyReactiveProperty<float> Bonus(PlayerUpgrade upgrade) const;

    GameStorage& _gameStorage;
    UpgradesStorageConfig& _upgrades;
    UpgradePlayerServiceConfig& _config;
    Engine::Subject<PlayerUpgrade> _onUpdated;
    Engine::ReadOnlyReactiveProperty<float> _distance;
    Engine::ReadOnlyReactiveProperty<float> _rate;
};

}  // namespace Zorbit
