#pragma once
// EvolveHeadsRepository: the evolutions bought for each head kind in the shop, kept in
// GameStorage::HeadsUpgrades as {"D":{"keyData":[13],"valueData":[1]}} (head ids and counts).
// Evolve gates on the track never touch these: their effect lasts for one run only.
//
// Contract:
// - The stored text is read on first use and the container then stays in memory, so the first
//   use belongs after GameStorage::Load. An empty text is an empty map; a text not of this form
//   is an empty map too, with one warning, and is replaced by the next write.
// - UpgradeEvolveFor adds one to the head's count (a head without an entry is at 0) and writes
//   the whole container at once. No upper limit here: the shop stops offering at stage 2.

#include <optional>

#include "game/meta/RewardHeadsPricesRepository.h"

namespace Zorbit {

class GameStorage;

class EvolveHeadsRepository {
public:
    // The same stored form as the advert prices: a count per head id.
    using Container = RewardHeadsPricesRepository::Container;

    explicit EvolveHeadsRepository(GameStorage& gameStorage);

    const Container& Evolves() const;
    // The stage bought for this head id; 0 when none was.
    int GetEvolve(int headId) const;
    void UpgradeEvolveFor(int headId);

private:
    GameStorage& _gameStorage;
    // Read from the store on first use.
    mutable std::optional<Container> _container;
};

}  // namespace Zorbit
