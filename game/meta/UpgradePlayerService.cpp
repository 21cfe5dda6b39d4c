#include "game/meta/UpgradePlayerService.h"

namespace Zorbit {

UpgradePlayerService::UpgradePlayerService(GameStorage& gameStorage,
                                           UpgradesStorageConfig& upgrades,
                                           UpgradePlayerServiceConfig& config)
    : _gameStorage(gameStorage), _upgrades(upgrades), _config(config) {}

}  // namespace Zorbit
