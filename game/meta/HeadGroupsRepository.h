#pragma once
// HeadGroupsRepository: the collectible heads, group by group: which are discovered (shown in the
// shop), which are opened (usable), and how far the player is in opening the next one. It keeps
// no state: every answer is derived at the call from GameStorage::CurrentLevel, the earned reward
// heads (RewardHeadRepository) and the tuned shop list (RewardShopHeadsProvider), so answers
// change as soon as the level advances or a reward head is earned or bought.
//
// Contract:
// - Collection order is groups in array order, then records in array order; every query over all
//   heads walks it, and a query by id answers with the first record of that id.
// - Opened: a TrackReward record exactly when its id was earned; a Progression record once
//   CurrentLevel >= OpenFromLevel. OpenFrom(id): a TrackReward head's tuned shop level (-1 when
//   the list does not name it), else the record's OpenFromLevel. Discovered: CurrentLevel >=
//   OpenFrom(id).
// - An id no record has gives the empty record (no template, Progression, OpenFromLevel 0): it
//   counts as discovered, and the empty record as opened.
// - GetCurrentProgressionStats: the next Progression head to open (earliest OpenFromLevel above
//   the level; among equal levels the first in collection order) and the progress from the
//   previous one (latest OpenFromLevel at or below the level; among equal levels the last in
//   collection order), before and after the current level. Both percents are 0 when either head
//   is missing; the record is invalid once every Progression head is opened.
// - GetOpenedHeadsByGroup with an index outside 0 .. GroupsCount() - 1 is a caller error
//   (std::out_of_range).

#include <vector>

#include "game/meta/HeadCategory.h"
#include "game/meta/HeadGroupsStorage.h"

namespace Zorbit {

class GameStorage;
class RewardHeadRepository;
class RewardShopHeadsProvider;

class HeadGroupsRepository {
public:
    // The head the player is opening and how far: before and after the current level.
    struct ProgressionStats {
        HeadGroup::Data HeadData;
        float PreviousPercent = 0.0f;
        float CurrentPercent = 0.0f;

        // Finishing the current level opens the head.
        bool IsOpened() const { return CurrentPercent >= 1.0f; }
        bool IsValid() const { return HeadData.HeadTemplate != nullptr; }
    };

    HeadGroupsRepository(HeadGroupsStorage& storage, GameStorage& gameStorage,
                         RewardHeadRepository& rewardHeads,
                         RewardShopHeadsProvider& rewardShopHeads);

    ProgressionStats GetCurrentProgressionStats() const;
    int GroupsCount() const;
    std::vector<HeadGroup::Data> GetOpenedHeadsByGroup(int groupIndex) const;
    HeadGroup::Data GetHeadByID(int id) const;
    std::vector<HeadGroup::Data> GetHeadsByCategory(HeadCategory category) const;
    int DiscoveredHeadsCount() const;
    int OpenedHeadsCount() const;
    bool IsHeadOpened(const HeadGroup::Data& record) const;
    bool IsHeadDiscovered(int id) const;
    int OpenFrom(int id) const;

private:
    // Calls visit(record) for every record in collection order.
    template <class Visit>
    void ForEachRecord(Visit&& visit) const;
    int CountRecords(bool (HeadGroupsRepository::*holds)(const HeadGroup::Data&) const) const;
    bool IsRecordDiscovered(const HeadGroup::Data& record) const;

    HeadGroupsStorage& _storage;
    GameStorage& _gameStorage;
    RewardHeadRepository& _rewardHeads;
    RewardShopHeadsProvider& _rewardShopHeads;
};

}  // namespace Zorbit
