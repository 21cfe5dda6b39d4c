#pragma once
// UpgradePlayerMenuService: what the upgrade menu offers and what buying costs: coins while the
// wallet holds enough, otherwise one rewarded advert.
//
// Contract:
// - IsAvailable() is UpgradePlayerService::IsAvailable(): the menu shows from the designers'
//   level on.
// - GetPrice(upgrade): the record price p at the current level; ItemPrice(Coins, p) when the
//   wallet has at least p, else ItemPrice(Reward, 1). Read at each call.
// - BuyItem(item) prices the item now. An advert price asks for a rewarded advert of type
//   Upgrade, and the upgrade happens only when it grants the reward (an advert that is not
//   available or not completed changes nothing). A coin price is withdrawn and the upgrade
//   happens, unless the balance no longer covers it, when nothing happens.
// - GetItem(upgrade) makes a new UpgradeItem. Its OnUpdate() emits the item after every
//   purchase of either kind (the money changed, so both items refresh), until the item is
//   destroyed; destroying it drops its subscribers silently. The item must not outlive the
//   service.
// Use after GameStorage::Load.

#include <memory>

#include "engine/rx/Disposable.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "game/meta/PlayerUpgrade.h"
#include "game/storage/ItemPrice.h"

namespace Zorbit {

class AdService;
class UpgradePlayerService;
class Wallet;

class UpgradePlayerMenuService {
public:
    class UpgradeItem {
    public:
        UpgradeItem(PlayerUpgrade upgradeType, UpgradePlayerMenuService& service);
        ~UpgradeItem();
        UpgradeItem(const UpgradeItem&) = delete;
        UpgradeItem& operator=(const UpgradeItem&) = delete;

        PlayerUpgrade UpgradeType() const { return _upgradeType; }
        int GetLevel() const;
        ItemPrice GetPrice() const;
        Engine::Observable<UpgradeItem*> OnUpdate() const { return _onUpdate.AsObservable(); }

    private:
        PlayerUpgrade _upgradeType;
        UpgradePlayerMenuService& _service;
        Engine::Subject<UpgradeItem*> _onUpdate;
        Engine::Disposable _updated;
    };

    UpgradePlayerMenuService(UpgradePlayerService& upgrades, Wallet& wallet, AdService& ad);

    bool IsAvailable() const;
    std::unique_ptr<UpgradeItem> GetItem(PlayerUpgrade upgrade);
    int GetUpgradeLevel(PlayerUpgrade upgrade) const;
    ItemPrice GetPrice(PlayerUpgrade upgrade) const;
    void BuyItem(const UpgradeItem& item);

private:
    UpgradePlayerService& _upgrades;
    Wallet& _wallet;
    AdService& _ad;
};

}  // namespace Zorbit
