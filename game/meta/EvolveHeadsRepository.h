#pragma once
// EvolveHeadsRepository: the evolution stage bought for each head (stored as JSON in
// GameStorage::HeadsUpgrades).

namespace Zorbit {

class GameStorage;

class EvolveHeadsRepository {
public:
    explicit EvolveHeadsRepository(GameStorage& gameStorage);

    // The stage bought for this head id; 0 when none was.
    int GetEvolve(int headId) const;

private:
    GameStorage& _gameStorage;
};

}  // namespace Zorbit
