#pragma once
// HeadGroupsRepository: the collectible heads, group by group, and how far the player is in
// opening the next one.
//
// Contract: with no head groups in content nothing is discovered or opened and the progression
// stats are invalid (no head to show); the result screen then shows no head progress.

namespace Zorbit {

class GameStorage;
class HeadGroupsStorage;
class RewardHeadRepository;
class RewardShopHeadsProvider;

class HeadGroupsRepository {
public:
    // The head the player is opening and how far: before and after the current level.
    struct ProgressionStats {
        int HeadId = 0;
        bool HasTemplate = false;
        float PreviousPercent = 0.0f;
        float CurrentPercent = 0.0f;

        bool IsOpened() const { return CurrentPercent >= 1.0f; }
        bool IsValid() const { return HasTemplate; }
    };

    HeadGroupsRepository(HeadGroupsStorage& storage, GameStorage& gameStorage,
                         RewardHeadRepository& rewardHeads,
                         RewardShopHeadsProvider& rewardShopHeads);

    ProgressionStats GetCurrentProgressionStats() const;
    int DiscoveredCount() const;
    int OpenedCount() const;

private:
    HeadGroupsStorage& _storage;
    GameStorage& _gameStorage;
    RewardHeadRepository& _rewardHeads;
    RewardShopHeadsProvider& _rewardShopHeads;
};

}  // namespace Zorbit
