/*
 * Keeps the two upgrade levels in game storage and derives records and bonuses from them through
 * the config tables. Level() maps a kind to its stored property, and reads, writes and bonus
 * streams all go through it.
 */
#include "game/meta/UpgradePlayerService.h"

#include <stdexcept>
#include <string>

#include "game/meta/UpgradePlayerServiceConfig.h"
#include "game/storage/GameStorage.h"

namespace Zorbit {

// Bonus() reads the storage and the tables, so those members must stay declared before _distance
// and _rate.
UpgradePlayerService::UpgradePlayerService(GameStorage& gameStorage,
                                           UpgradesStorageConfig& upgrades,
                                           UpgradePlayerServiceConfig& config)
    : _gameStorage(gameStorage),
      _upgrades(upgrades),
      _config(config),
      _distance(Bonus(PlayerUpgrade::Distance)),
      _rate(Bonus(PlayerUpgrade::Rate)) {}

DEZ::StoragePropertyInt& UpgradePlayerService::Level(PlayerUpgrade upgrade) const {
    switch (upgrade) {
        case PlayerUpgrade::Distance: return _gameStorage.FireDistanceLevel;
        case PlayerUpgrade::Rate: return _gameStorage.FireRateLevel;
    }
    throw std::invalid_argument("UpgradePlayerService: unknown upgrade " +
                                std::to_string(static_cast<int>(upgrade)));
}

Engine::ReadOnlyReactiveProperty<float> UpgradePlayerService::Bonus(PlayerUpgrade upgrade) const {
    // With the default tables level 3 gives 0.15 and level 10 gives 0.5; level 11 is clamped to
    // the same 0.5, so subscribers hear nothing.
    return Level(upgrade)
        .AsObservable()
        .Select([this, upgrade](int level) { return _upgrades.GetData(upgrade, level).Value; })
        .ToReadOnlyReactiveProperty();
}

int UpgradePlayerService::GetLevel(PlayerUpgrade upgrade) const {
    return Level(upgrade).Value();
}

void UpgradePlayerService::SetLevel(PlayerUpgrade upgrade, int level) {
    Level(upgrade).SetValue(level);
}

const UpgradeConfig::Data& UpgradePlayerService::GetData(PlayerUpgrade upgrade) const {
    return _upgrades.GetData(upgrade, GetLevel(upgrade));
}

void UpgradePlayerService::Upgradelevel(PlayerUpgrade upgradeType) {
    // The level is stored before the notification, so a subscriber that calls GetData gets the new
    // record. SetLevel alone does not emit OnUpdated.
    SetLevel(upgradeType, GetLevel(upgradeType) + 1);
    _onUpdated.OnNext(upgradeType);
}

bool UpgradePlayerService::IsAvailable() const {
    return _gameStorage.CurrentLevel.Value() >= _config.AvailableFromLevel;
}

}  // namespace Zorbit
