/*
 * Prices upgrade purchases and carries them out, by coins or by advert. An item holds just its
 * kind and a reference to the menu service, so level and price are looked up afresh on each call.
 * Both purchase paths end in Upgradelevel, whose notification comes back to every live item and
 * makes it emit itself.
 */
#include "game/meta/UpgradePlayerMenuService.h"

#include "game/meta/UpgradePlayerService.h"
#include "game/services/AdService.h"
#include "game/storage/Wallet.h"

namespace Zorbit {

UpgradePlayerMenuService::UpgradeItem::UpgradeItem(PlayerUpgrade upgradeType,
                                                   UpgradePlayerMenuService& service)
    : _upgradeType(upgradeType), _service(service) {
    // The upgraded kind is ignored because one purchase can change the other price: with 150 coins
    // and prices 100 and 120, buying the first leaves 50, so the second now costs an advert.
    _updated = _service._upgrades.OnUpdated().Subscribe([this] { _onUpdate.OnNext(this); });
}

UpgradePlayerMenuService::UpgradeItem::~UpgradeItem() {
    if (_updated) _updated->Dispose();
}

int UpgradePlayerMenuService::UpgradeItem::GetLevel() const {
    return _service.GetUpgradeLevel(_upgradeType);
}

ItemPrice UpgradePlayerMenuService::UpgradeItem::GetPrice() const {
    return _service.GetPrice(_upgradeType);
}

UpgradePlayerMenuService::UpgradePlayerMenuService(UpgradePlayerService& upgrades, Wallet& wallet,
                                                   AdService& ad)
    : _upgrades(upgrades), _wallet(wallet), _ad(ad) {}

bool UpgradePlayerMenuService::IsAvailable() const {
    return _upgrades.IsAvailable();
}

std::unique_ptr<UpgradePlayerMenuService::UpgradeItem> UpgradePlayerMenuService::GetItem(
    PlayerUpgrade upgrade) {
    return std::make_unique<UpgradeItem>(upgrade, *this);
}

int UpgradePlayerMenuService::GetUpgradeLevel(PlayerUpgrade upgrade) const {
    return _upgrades.GetLevel(upgrade);
}

ItemPrice UpgradePlayerMenuService::GetPrice(PlayerUpgrade upgrade) const {
    const int price = _upgrades.GetData(upgrade).Price;
    if (_wallet.HasEnough(price)) return ItemPrice(ItemCurrency::Coins, price);
    return ItemPrice(ItemCurrency::Reward, 1);
}

void UpgradePlayerMenuService::BuyItem(const UpgradeItem& item) {
    const ItemPrice price = item.GetPrice();
    const PlayerUpgrade upgrade = item.UpgradeType();
    if (price.Currency() == ItemCurrency::Reward) {
        // The callback copies the kind and not the item, so the item may be gone when the reward
        // arrives, but this service must still exist.
        _ad.ShowRewarded(RewardedAdType::Upgrade,
                         [this, upgrade] { _upgrades.Upgradelevel(upgrade); });
        return;
    }
    if (!_wallet.HasEnough(price.Value())) return;
    // Coins leave before the level rises, so items repriced by the upgrade's notification see the
    // reduced balance.
    _wallet.WithdrawCoins(price.Value());
    _upgrades.Upgradelevel(upgrade);
}

}  // namespace Zorbit
