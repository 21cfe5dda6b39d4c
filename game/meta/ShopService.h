#pragma once
// ShopService: the shop, a side state of the flow: Enter shows the shop room and the shop screen,
// Exit hides both and calls the exit callback (which stays remembered).
//
// The tabs, the listed heads, buying and evolving arrive with the shop; for now the screen only
// leads back.

#include <functional>
#include "engine/di/ILifetime.h"

namespace Zorbit {

class AdService;
class DVRWrapper;
class EvolveHeadsRepository;
class EvolvePricesService;
class GameStorage;
class HeadGroupsRepository;
class HeadsShopConfig;
class MainCanvas;
class RewardHeadRepository;
class RewardHeadsPricesRepository;
class RewardShopHeadsProvider;
class ShopRoom;
class Wallet;

class ShopService : public Engine::IDisposableService {
public:
    ShopService(MainCanvas& canvas, HeadGroupsRepository& groups, HeadsShopConfig& config,
                RewardShopHeadsProvider& rewardShopHeads, RewardHeadRepository& rewardHeads,
                GameStorage& gameStorage, RewardHeadsPricesRepository& rewardPrices, AdService& ad,
                EvolveHeadsRepository& evolveRepository, DVRWrapper& dvr, ShopRoom& shopRoom,
                Wallet& wallet, EvolvePricesService& evolvePrices);
    void Dispose() override;
    void Enter(std::function<void()> exitCallback);
    void Exit();

private:
    MainCanvas& _canvas;
    HeadGroupsRepository& _groups;
    HeadsShopConfig& _config;
    RewardShopHeadsProvider& _rewardShopHeads;
    RewardHeadRepository& _rewardHeads;
    GameStorage& _gameStorage;
    RewardHeadsPricesRepository& _rewardPrices;
    AdService& _ad;
    EvolveHeadsRepository& _evolveRepository;
    DVRWrapper& _dvr;
    ShopRoom& _shopRoom;
    Wallet& _wallet;
    EvolvePricesService& _evolvePrices;
    std::function<void()> _exitCallback;
};

}  // namespace Zorbit
