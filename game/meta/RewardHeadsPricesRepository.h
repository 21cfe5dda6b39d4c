#pragma once
// RewardHeadsPricesRepository: how many adverts each reward head still costs (stored as JSON
// in GameStorage::RewardHeadsPrices).

namespace Zorbit {

class GameStorage;

class RewardHeadsPricesRepository {
public:
    explicit RewardHeadsPricesRepository(GameStorage& gameStorage);

private:
    GameStorage& _gameStorage;
};

}  // namespace Zorbit
