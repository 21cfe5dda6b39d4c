#pragma once
// UpgradePlayerService: the runner's two permanent gun upgrades (fire distance and fire rate),
// their stored levels and prices.

namespace Zorbit {

class GameStorage;
class UpgradePlayerServiceConfig;
class UpgradesStorageConfig;

class UpgradePlayerService {
public:
    UpgradePlayerService(GameStorage& gameStorage, UpgradesStorageConfig& upgrades,
                         UpgradePlayerServiceConfig& config);

private:
    GameStorage& _gameStorage;
    UpgradesStorageConfig& _upgrades;
    UpgradePlayerServiceConfig& _config;
};

}  // namespace Zorbit
