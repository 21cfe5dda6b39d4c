/*
 * Runs the shop: it builds items from the config records, tracks the selected tab and item, and
 * carries out purchases. An item answers questions about price, stage and opening by asking the
 * service, which asks the repositories, so the answers follow the stored data and Refresh is
 * called on the item after a change. UI clicks arrive through subscriptions made in the
 * constructor and held in _composite. The UI and the room are both handed _selectedItem, which
 * changes through SetSelected. The canvas may have no shop UI, so its uses are guarded.
 */
#include "game/meta/ShopService.h"

#include <algorithm>
#include <utility>

#include "game/core/MainCanvas.h"
#include "game/meta/EvolveHeadsRepository.h"
#include "game/meta/EvolvePricesService.h"
#include "game/meta/HeadGroupsRepository.h"
#include "game/meta/RewardHeadRepository.h"
#include "game/meta/RewardHeadsPricesRepository.h"
#include "game/services/AdService.h"
#include "game/storage/Wallet.h"
#include "game/ui/ShopRoom.h"
#include "game/ui/ShopUI.h"

namespace Zorbit {

namespace {
// The last evolution stage a head can reach in the shop (stages 0, 1, 2).
constexpr int kLastEvolveStage = 2;
}  // namespace

// --- Item ------------------------------------------------------------------------------------

ShopService::Item::Item(ShopService& service, const HeadsShopConfig::Data& data)
    : _service(service),
      _data(data),
      _updated(this),
      _isSelected(service._selectedItem.Select([id = data.ID()](const ItemPtr& selected) {
          // Compared by id, not by pointer, because SelectTab builds new items: one made later for
          // the same head still counts as selected.
          return selected != nullptr && selected->ID() == id;
      })) {}

bool ShopService::Item::IsOpen() const {
    return _service.IsHeadOpen(ID());
}
bool ShopService::Item::IsDiscovered() const {
    return _service.IsHeadDiscovered(*this);
}
int ShopService::Item::OpenFromLevel() const {
    return _service.OpenFromLevel(*this);
}
std::optional<ItemPrice> ShopService::Item::BuyPrice() const {
    return _service.GetItemBuyPrice(*this);
}
int ShopService::Item::EvolveStage() const {
    return _service.GetEvolveStage(ID());
}
std::optional<ItemPrice> ShopService::Item::UpgradePrice() const {
    return _service.GetItemUpgradePrice(*this);
}

// --- ShopService -----------------------------------------------------------------------------

ShopService::ShopService(MainCanvas& canvas, HeadGroupsRepository& groups, HeadsShopConfig& config,
                         RewardHeadRepository& rewardHeads,
                         RewardHeadsPricesRepository& rewardPrices, AdService& ad,
                         EvolveHeadsRepository& evolveRepository, EvolvePricesService& evolvePrices,
                         ShopRoom& shopRoom, Wallet& wallet)
    : _canvas(canvas),
      _groups(groups),
      _config(config),
      _rewardHeads(rewardHeads),
      _rewardPrices(rewardPrices),
      _ad(ad),
      _evolveRepository(evolveRepository),
      _evolvePrices(evolvePrices),
      _shopRoom(shopRoom),
      _wallet(wallet) {
    if (ShopUI* ui = _canvas.Shop) {
        // Clicks on undiscovered items are dropped here; SelectItem has no such test of its own.
        _composite.Add(ui->ItemClicked()
                           .Where([](const ItemPtr& item) { return item && item->IsDiscovered(); })
                           .Subscribe([this](const ItemPtr& item) { SelectItem(item); }));
        // A click on the tab already shown would only rebuild its items, so it is dropped. Enter
        // calls SelectTab directly and rebuilds in any case.
        _composite.Add(ui->TabClicked()
                           .Where([this](HeadCategory c) { return c != _selectedCategory; })
                           .Subscribe([this](HeadCategory c) { SelectTab(c); }));
        _composite.Add(ui->CloseClicked().Subscribe([this] { Exit(); }));
        _composite.Add(ui->EvolveClicked().Subscribe(
            [this](const ItemPrice& price) { EvolveUpgrade(price); }));
        ui->Setup(_selectedItem);
        _shopRoom.SetupRotation(ui->RotationDelta());
    }
    _shopRoom.Setup(_selectedItem);
}

ShopService::~ShopService() {
    // The handlers capture this, so their subscriptions must end before the service does.
    _composite.Dispose();
}

void ShopService::Enter(std::function<void()> exitCallback) {
    _exitCallback = std::move(exitCallback);
    _shopRoom.Show();
    if (_canvas.Shop) _canvas.Shop->Show();
    SelectTab(HeadCategory::Progression);
}

void ShopService::Exit() {
    if (_canvas.Shop) _canvas.Shop->Hide();
    _shopRoom.Hide();
    // Runs after both views are hidden. The callback stays stored until the next Enter replaces
    // it.
    if (_exitCallback) _exitCallback();
}

void ShopService::SelectTab(HeadCategory category) {
    _selectedCategory = category;
    std::vector<ItemPtr> items = GetItemsFor(category);
    std::vector<ItemPtr> open;
    for (const ItemPtr& item : items) {
        if (item->IsOpen()) open.push_back(item);
    }
    // Lowest id first, so the default selection does not depend on config order: with 13 and 4
    // open it is 4. Only this copy is sorted; the UI gets items in config order.
    std::stable_sort(open.begin(), open.end(),
                     [](const ItemPtr& a, const ItemPtr& b) { return a->ID() < b->ID(); });
    // With no open head on the tab the old selection stays, though it may belong to the other tab.
    SetSelected(open.empty() ? _selectedItem.Value() : open.front());
    if (_canvas.Shop) _canvas.Shop->UpdateContent(category, items);
}

// An open head is selected at once; for a locked one a rewarded advert is requested, and its
// callback takes the purchase one step further.
void ShopService::SelectItem(const ItemPtr& item) {
    if (!item) return;
    if (item->IsOpen()) {
        SetSelected(item);
        return;
    }
    std::weak_ptr<Item> weak = item;
    _ad.ShowRewarded(RewardedAdType::BuyHead, [this, weak] {
        if (ItemPtr bought = weak.lock()) {
            BuyHead(*bought);
        }
    });
}

// Each call counts one advert. From a price of 3, the first call stores 2, the second stores 1,
// and the third removes the entry, records the head as earned and selects it.
void ShopService::BuyHead(Item& item) {
    const std::optional<ItemPrice> price = item.BuyPrice();
    if (!price) return;  // opened meanwhile (or never discovered): nothing left to pay
    const int left = price->Value();
    if (left >= 2) {
        _rewardPrices.SetPriceFor(item.ID(), left - 1);
        item.Refresh();
        return;
    }
    _rewardPrices.RemovePriceFor(item.ID());
    _rewardHeads.AddIfNotExist(item.ID());
    item.Refresh();
    // shared_from_this needs an item owned by a shared_ptr, which GetItemsFor ensures with
    // make_shared.
    SetSelected(item.shared_from_this());
}

void ShopService::EvolveUpgrade(const ItemPrice& price) {
    const ItemPtr selected = _selectedItem.Value();
    // A price shown earlier never takes a head past its last stage.
    if (!selected || selected->EvolveStage() >= kLastEvolveStage) return;
    const int id = selected->ID();
    if (price.Currency() == ItemCurrency::Reward) {
        // The advert pays for the head it was asked for, even if the selection moved meanwhile.
        std::weak_ptr<Item> weak = selected;
        _ad.ShowRewarded(RewardedAdType::EvolveHead, [this, id, weak] {
            // Tested again because the stage may have risen between the request and this callback.
            if (GetEvolveStage(id) >= kLastEvolveStage) return;
            // Works by id, so the upgrade counts even when the item is gone; the item is needed
            // only for Refresh.
            _evolveRepository.UpgradeEvolveFor(id);
            if (ItemPtr item = weak.lock()) item->Refresh();
        });
        return;
    }
    // The price was fixed when it was shown, so the balance is tested again before anything is
    // written.
    if (!_wallet.HasEnough(price.Value())) return;
    _evolveRepository.UpgradeEvolveFor(id);
    _wallet.WithdrawCoins(price.Value());
    // Comes after both writes, because the next upgrade price depends on the new stage and on the
    // coins left.
    selected->Refresh();
}

std::vector<ShopService::ItemPtr> ShopService::GetItemsFor(HeadCategory category) {
    std::vector<ItemPtr> items;
    for (const HeadsShopConfig::Data* record : _config.GetDataFor(category)) {
        items.push_back(std::make_shared<Item>(*this, *record));
    }
    return items;
}

bool ShopService::IsHeadOpen(int headID) const {
    return _groups.IsHeadOpened(_groups.GetHeadByID(headID));
}

bool ShopService::IsHeadDiscovered(const Item& item) const {
    return _groups.IsHeadDiscovered(item.ID());
}

int ShopService::OpenFromLevel(const Item& item) const {
    return _groups.OpenFrom(item.ID());
}

std::optional<ItemPrice> ShopService::GetItemBuyPrice(const Item& item) const {
    // Only a discovered head that is still locked has a buy price; BuyHead relies on the empty
    // result to stop.
    if (item.IsOpen() || !item.IsDiscovered()) return std::nullopt;
    return ItemPrice(ItemCurrency::Reward, GetBuyPrice(item));
}

int ShopService::GetBuyPrice(const Item& item) const {
    int stored = 0;
    // An entry exists once an advert has been counted and more are due; until then the config's
    // price applies. A head priced at 1 is bought without ever getting an entry.
    if (_rewardPrices.TryGetPrice(item.ID(), stored)) return stored;
    return item.Data().BuyPrice;
}

int ShopService::GetEvolveStage(int headID) const {
    return _evolveRepository.GetEvolve(headID);
}

std::optional<ItemPrice> ShopService::GetItemUpgradePrice(const Item& item) const {
    if (!item.IsOpen()) return std::nullopt;
    const int stage = item.EvolveStage();
    if (stage >= kLastEvolveStage) return std::nullopt;
    // Stage is 0 or 1 for a head with normal counts, since the last stage has returned above.
    const int price = _evolvePrices.GetPriceForEvolve(stage);
    // Coins are asked for when the wallet covers the cost, otherwise a single advert: a cost of
    // 500 against 300 coins becomes one advert.
    if (_wallet.HasEnough(price)) return ItemPrice(ItemCurrency::Coins, price);
    return ItemPrice(ItemCurrency::Reward, 1);
}

void ShopService::SetSelected(const ItemPtr& item) {
    // Compared by pointer, so a rebuilt item for the same head still replaces the old one.
    if (item == _selectedItem.Value()) return;
    _selectedItem.SetValue(item);
}

void ShopService::Dispose() {
    _composite.Dispose();
}

}  // namespace Zorbit
