#include "game/meta/UpgradePlayerMenuService.h"

namespace Zorbit {

UpgradePlayerMenuService::UpgradePlayerMenuService(UpgradePlayerService& upgrades, Wallet& wallet,
                                                   AdService& ad)
    : _upgrades(upgrades), _wallet(wallet), _ad(ad) {}

}  // namespace Zorbit
