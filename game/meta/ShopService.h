#pragma once
// ShopService: the head shop's logic: which heads each tab lists, which one is selected, how a
// locked reward head is bought with rewarded adverts and how the selected head evolves for
// money or one advert. The screen (ShopUI) and the room (ShopRoom) only show its state.
//
// Contract:
// - Enter(exit) remembers the callback, shows the room and the screen, then shows the
//   Progression tab. Exit() hides the screen and the room and calls the remembered callback
//   (it stays remembered). Neither clears the selection or the category.
// - SelectTab(category) lists a new Item per record of the category (config order); the open
//   item with the smallest ID becomes the selection, and a tab with no open head keeps the
//   current one (possibly of the other tab). Setting the selection to the item it already
//   holds notifies nobody.
// - Cell clicks reach SelectItem only for discovered items: an open item is selected, a locked
//   one asks for a BuyHead advert whose reward runs BuyHead.
// - BuyHead: with n adverts left (stored count, else the record's BuyPrice), n >= 2 stores
//   n - 1; n <= 1 removes the stored count, earns the head (now open) and selects the item.
//   The item refreshes either way.
// - Evolve price: none for a head that is not open or at stage 2; else the stage's coin price
//   while the wallet holds it, one advert otherwise. EvolveUpgrade(price) evolves the selected
//   head after an EvolveHead advert (Reward) or for the coins when the wallet still holds them
//   (nothing otherwise), then refreshes the selected item. A head at stage 2 is never evolved,
//   whatever price arrives; an advert evolves the head it was asked for.
// - An advert reward for a head that is open by then (or no longer discovered) buys nothing.
// - A record whose head is in no group counts as discovered and open.
// - Items hold a reference to the service: keep them no longer than it.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/di/ILifetime.h"
#include "engine/rx/BehaviorSubject.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Observable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/ReadOnlyReactiveProperty.h"
#include "game/meta/HeadCategory.h"
#include "game/meta/HeadsShopConfig.h"
#include "game/storage/ItemPrice.h"

namespace Zorbit {

class AdService;
class EvolveHeadsRepository;
class EvolvePricesService;
class HeadGroupsRepository;
class MainCanvas;
class RewardHeadRepository;
class RewardHeadsPricesRepository;
class ShopRoom;
class Wallet;

class ShopService : public Engine::IDisposableService {
public:
    class Item;
    using ItemPtr = std::shared_ptr<Item>;

    // One listed head, made afresh each time a tab is shown.
    class Item : public std::enable_shared_from_this<Item> {
    public:
        Item(ShopService& service, const HeadsShopConfig::Data& data);
        Item(const Item&) = delete;
        Item& operator=(const Item&) = delete;

        const HeadsShopConfig::Data& Data() const { return _data; }
        int ID() const { return _data.ID(); }
        // Replays the item at once to a new subscriber; Refresh pushes it again.
        Engine::Observable<Item*> Updated() const { return _updated.AsObservable(); }
        // True while the service's selection is an item with this ID (any instance).
        const Engine::ReadOnlyReactiveProperty<bool>& IsSelected() const { return _isSelected; }
        void Refresh() { _updated.OnNext(this); }

        bool IsOpen() const;
        bool IsDiscovered() const;
        int OpenFromLevel() const;
        std::optional<ItemPrice> BuyPrice() const;
        int EvolveStage() const;
        std::optional<ItemPrice> UpgradePrice() const;

    private:
        ShopService& _service;
        const HeadsShopConfig::Data& _data;
        Engine::BehaviorSubject<Item*> _updated;
        Engine::ReadOnlyReactiveProperty<bool> _isSelected;
    };

    ShopService(MainCanvas& canvas, HeadGroupsRepository& groups, HeadsShopConfig& config,
                RewardHeadRepository& rewardHeads, RewardHeadsPricesRepository& rewardPrices,
                AdService& ad, EvolveHeadsRepository& evolveRepository,
                EvolvePricesService& evolvePrices, ShopRoom& shopRoom, Wallet& wallet);
    ~ShopService() override;

    void Enter(std::function<void()> exitCallback);
    void Exit();
    void SelectTab(HeadCategory category);
    void SelectItem(const ItemPtr& item);
    void BuyHead(Item& item);
    void EvolveUpgrade(const ItemPrice& price);
    std::vector<ItemPtr> GetItemsFor(HeadCategory category);

    bool IsHeadOpen(int headID) const;
    bool IsHeadDiscovered(const Item& item) const;
    int OpenFromLevel(const Item& item) const;
    std::optional<ItemPrice> GetItemBuyPrice(const Item& item) const;
    int GetBuyPrice(const Item& item) const;
    int GetEvolveStage(int headID) const;
    std::optional<ItemPrice> GetItemUpgradePrice(const Item& item) const;

    HeadCategory SelectedCategory() const { return _selectedCategory; }
    // Null while nothing is selected.
    const Engine::ReactiveProperty<ItemPtr>& SelectedItem() const { return _selectedItem; }

    void Dispose() override;

private:
    void SetSelected(const ItemPtr& item);

    MainCanvas& _canvas;
    HeadGroupsRepository& _groups;
    HeadsShopConfig& _config;
    RewardHeadRepository& _rewardHeads;
    RewardHeadsPricesRepository& _rewardPrices;
    AdService& _ad;
    EvolveHeadsRepository& _evolveRepository;
    EvolvePricesService& _evolvePrices;
    ShopRoom& _shopRoom;
    Wallet& _wallet;
    HeadCategory _selectedCategory = HeadCategory::Progression;
    Engine::ReactiveProperty<ItemPtr> _selectedItem;
    std::function<void()> _exitCallback;
    Engine::CompositeDisposable _composite;
};

}  // namespace Zorbit
