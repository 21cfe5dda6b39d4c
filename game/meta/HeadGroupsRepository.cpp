/*
 * Answers questions about the collectible heads by walking the group records afresh at each call
 * and testing them against the current level. The two counts share one walk and differ only in the
 * member predicate they pass to CountRecords. Opening and discovery are separate tests: opening
 * judges the record it is given, by the earned ids or by the record's own level, while discovery
 * starts from an id and compares the level that OpenFrom finds for it.
 */
#include "game/meta/HeadGroupsRepository.h"

#include "engine/math/Mathf.h"
#include "game/meta/RewardHeadRepository.h"
#include "game/meta/RewardShopHeadsProvider.h"
#include "game/storage/GameStorage.h"

namespace Zorbit {

namespace {

// A record without a template has no id of its own; 0 then, like the empty record's.
int IdOf(const HeadGroup::Data& record) {
    return record.HeadTemplate ? record.HeadTemplate->ID : 0;
}

}  // namespace

HeadGroupsRepository::HeadGroupsRepository(HeadGroupsStorage& storage, GameStorage& gameStorage,
                                           RewardHeadRepository& rewardHeads,
                                           RewardShopHeadsProvider& rewardShopHeads)
    : _storage(storage),
      _gameStorage(gameStorage),
      _rewardHeads(rewardHeads),
      _rewardShopHeads(rewardShopHeads) {}

template <class Visit>
void HeadGroupsRepository::ForEachRecord(Visit&& visit) const {
    for (const HeadGroup& group : _storage.Groups()) {
        for (const HeadGroup::Data& record : group.HeadsData()) visit(record);
    }
}

HeadGroupsRepository::ProgressionStats HeadGroupsRepository::GetCurrentProgressionStats() const {
    const int level = _gameStorage.CurrentLevel.Value();
    const HeadGroup::Data* previous = nullptr;
    const HeadGroup::Data* next = nullptr;
    // One walk in collection order gives what the two stable sorts would: the previous head is
    // the last of the highest open level reached, the next the first of the lowest one ahead.
    ForEachRecord([&](const HeadGroup::Data& record) {
        if (record.Category != HeadCategory::Progression) return;
        if (record.OpenFromLevel <= level) {
            // The >= lets a later record of the same level replace the earlier one, while the
            // strict < below keeps the first. With open levels 2, 5, 5, 9, 9 at level 6, previous
            // is the second 5 and next the first 9.
            if (!previous || record.OpenFromLevel >= previous->OpenFromLevel) previous = &record;
        } else if (!next || record.OpenFromLevel < next->OpenFromLevel) {
            next = &record;
        }
    });

    ProgressionStats stats;
    // Filled even without a previous head, so the result can be valid while both percents stay 0.
    if (next) stats.HeadData = *next;
    if (previous && previous->HeadTemplate && next && next->HeadTemplate) {
        const auto a = static_cast<float>(previous->OpenFromLevel);
        const auto b = static_cast<float>(next->OpenFromLevel);
        stats.PreviousPercent = Engine::Mathf::InverseLerp(a, b, static_cast<float>(level));
        stats.CurrentPercent = Engine::Mathf::InverseLerp(a, b, static_cast<float>(level + 1));
    }
    return stats;
}

int HeadGroupsRepository::GroupsCount() const {
    return _storage.Count();
}

std::vector<HeadGroup::Data> HeadGroupsRepository::GetOpenedHeadsByGroup(int groupIndex) const {
    std::vector<HeadGroup::Data> opened;
    for (const HeadGroup::Data& record : _storage.GetGroup(groupIndex).HeadsData()) {
        if (IsHeadOpened(record)) opened.push_back(record);
    }
    return opened;
}

HeadGroup::Data HeadGroupsRepository::GetHeadByID(int id) const {
    const HeadGroup::Data* found = nullptr;
    ForEachRecord([&](const HeadGroup::Data& record) {
        // The walk cannot stop early, so the !found test is what keeps the first match. A record
        // without a template never matches, not even for id 0.
        if (!found && record.HeadTemplate && record.HeadTemplate->ID == id) found = &record;
    });
    return found ? *found : HeadGroup::Data{};
}

std::vector<HeadGroup::Data> HeadGroupsRepository::GetHeadsByCategory(HeadCategory category) const {
    std::vector<HeadGroup::Data> records;
    ForEachRecord([&](const HeadGroup::Data& record) {
        if (record.Category == category) records.push_back(record);
    });
    return records;
}

int HeadGroupsRepository::CountRecords(bool (HeadGroupsRepository::*holds)(const HeadGroup::Data&)
                                           const) const {
    int count = 0;
    ForEachRecord([&](const HeadGroup::Data& record) {
        if ((this->*holds)(record)) ++count;
    });
    return count;
}

int HeadGroupsRepository::DiscoveredHeadsCount() const {
    return CountRecords(&HeadGroupsRepository::IsRecordDiscovered);
}

int HeadGroupsRepository::OpenedHeadsCount() const {
    return CountRecords(&HeadGroupsRepository::IsHeadOpened);
}

bool HeadGroupsRepository::IsHeadOpened(const HeadGroup::Data& record) const {
    // A reward head's own OpenFromLevel plays no part here.
    if (record.Category == HeadCategory::TrackReward) return _rewardHeads.Contain(IdOf(record));
    return _gameStorage.CurrentLevel.Value() >= record.OpenFromLevel;
}

bool HeadGroupsRepository::IsHeadDiscovered(int id) const {
    return _gameStorage.CurrentLevel.Value() >= OpenFrom(id);
}

bool HeadGroupsRepository::IsRecordDiscovered(const HeadGroup::Data& record) const {
    // Goes through the id, so among records sharing an id the first one decides for all of them.
    return IsHeadDiscovered(IdOf(record));
}

int HeadGroupsRepository::OpenFrom(int id) const {
    const HeadGroup::Data record = GetHeadByID(id);
    if (record.Category == HeadCategory::TrackReward) return _rewardShopHeads.GetLevelForHead(id);
    return record.OpenFromLevel;
}

}  // namespace Zorbit
