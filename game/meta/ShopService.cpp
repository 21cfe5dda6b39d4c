#include "game/meta/ShopService.h"

#include <utility>

#include "game/core/MainCanvas.h"
#include "game/ui/ShopRoom.h"
#include "game/ui/ShopUI.h"

namespace Zorbit {

ShopService::ShopService(MainCanvas& canvas, HeadGroupsRepository& groups, HeadsShopConfig& config,
                         RewardShopHeadsProvider& rewardShopHeads,
                         RewardHeadRepository& rewardHeads, GameStorage& gameStorage,
                         RewardHeadsPricesRepository& rewardPrices, AdService& ad,
                         EvolveHeadsRepository& evolveRepository, DVRWrapper& dvr,
                         ShopRoom& shopRoom, Wallet& wallet, EvolvePricesService& evolvePrices)
    : _canvas(canvas),
      _groups(groups),
      _config(config),
      _rewardShopHeads(rewardShopHeads),
      _rewardHeads(rewardHeads),
      _gameStorage(gameStorage),
      _rewardPrices(rewardPrices),
      _ad(ad),
      _evolveRepository(evolveRepository),
      _dvr(dvr),
      _shopRoom(shopRoom),
      _wallet(wallet),
      _evolvePrices(evolvePrices) {}

void ShopService::Enter(std::function<void()> exitCallback) {
    _exitCallback = std::move(exitCallback);
    _shopRoom.Show();
    if (_canvas.Shop) _canvas.Shop->Show([this] { Exit(); });
}

void ShopService::Exit() {
    if (_canvas.Shop) _canvas.Shop->Hide();
    _shopRoom.Hide();
    if (_exitCallback) _exitCallback();
}

void ShopService::Dispose() {
    _exitCallback = nullptr;
}

}  // namespace Zorbit
