#include "game/meta/HeadGroupsRepository.h"

#include "game/meta/HeadGroupsStorage.h"

namespace Zorbit {

HeadGroupsRepository::HeadGroupsRepository(HeadGroupsStorage& storage, GameStorage& gameStorage,
                                           RewardHeadRepository& rewardHeads,
                                           RewardShopHeadsProvider& rewardShopHeads)
    : _storage(storage),
      _gameStorage(gameStorage),
      _rewardHeads(rewardHeads),
      _rewardShopHeads(rewardShopHeads) {}

HeadGroupsRepository::ProgressionStats HeadGroupsRepository::GetCurrentProgressionStats() const {
    return {};
}

int HeadGroupsRepository::DiscoveredCount() const {
    return 0;
}

int HeadGroupsRepository::OpenedCount() const {
    return 0;
}

}  // namespace Zorbit
