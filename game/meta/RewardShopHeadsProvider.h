#pragma once
// RewardShopHeadsProvider: the reward heads offered in the shop, from the tuned list. Arrives
// with the reward heads.

namespace Zorbit {

class DVRWrapper;
class GameStorage;

class RewardShopHeadsProvider {
public:
    RewardShopHeadsProvider(DVRWrapper& dvr, GameStorage& gameStorage);

private:
    DVRWrapper& _dvr;
    GameStorage& _gameStorage;
};

}  // namespace Zorbit
