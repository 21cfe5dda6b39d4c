#pragma once
// UpgradePlayerMenuService: what the upgrade menu offers and what buying costs (coins or an
// advert).

namespace Zorbit {

class AdService;
class UpgradePlayerService;
class Wallet;

class UpgradePlayerMenuService {
public:
    UpgradePlayerMenuService(UpgradePlayerService& upgrades, Wallet& wallet, AdService& ad);

private:
    UpgradePlayerService& _upgrades;
    Wallet& _wallet;
    AdService& _ad;
};

}  // namespace Zorbit
