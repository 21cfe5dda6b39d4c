#pragma once
// RewardHeadRepository: the reward heads the player owns (stored as a JSON list in
// GameStorage::RewardedHeads). The stored list is read by the collection when it arrives.

namespace Zorbit {

class GameStorage;

class RewardHeadRepository {
public:
    explicit RewardHeadRepository(GameStorage& gameStorage);

    bool Contain(int headId) const;
    void AddIfNotExist(int headId);

private:
    GameStorage& _gameStorage;
};

}  // namespace Zorbit
