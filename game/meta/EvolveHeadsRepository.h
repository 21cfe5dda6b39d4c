#pragma once
// EvolveHeadsRepository: the evolution stage bought for each head (stored as JSON in
// GameStorage::HeadsUpgrades).

namespace Zorbit {

class GameStorage;

class EvolveHeadsRepository {
public:
    explicit EvolveHeadsRepository(GameStorage& gameStorage);

private:
    GameStorage& _gameStorage;
};

}  // namespace Zorbit
