#pragma once
// UpgradePlayerMenuService: what the upgrade menu offers and what buying costs (coins or an
// advert). IsAvailable says whether the menu has anything to offer; nothing is offered until
// the upgrade tables arrive.

namespace Zorbit {

class AdService;
class UpgradePlayerService;
class Wallet;

class UpgradePlayerMenuService {
public:
    UpgradePlayerMenuService(UpgradePlayerService& upgrades, Wallet& wallet, AdService& ad);
    bool IsAvailable() const { return false; }

private:
    UpgradePlayerService& _upgrades;
    Wallet& _wallet;
    AdService& _ad;
};

}  // namespace Zorbit
