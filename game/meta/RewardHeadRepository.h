#pragma once
// RewardHeadRepository: the reward heads the player owns, kept in GameStorage::RewardedHeads as
// the JSON text {"Ids":[13,11]} (ids in the order they were earned, without repeats).
//
// Contract:
// - The stored text is read on first use and the container then stays in memory, so the first
//   use belongs after GameStorage::Load. An empty text is an empty list; a text not of this form
//   is an empty list too, with one warning, and is replaced by the next write.
// - AddIfNotExist appends an id not yet held and writes the whole container at once; an id
//   already held writes nothing.

#include <optional>
#include <vector>

namespace Zorbit {

class GameStorage;

class RewardHeadRepository {
public:
    struct Container {
        std::vector<int> Ids;
    };

    explicit RewardHeadRepository(GameStorage& gameStorage);

    const Container& IDsContainer() const;
    bool Contain(int headId) const;
    void AddIfNotExist(int headId);

private:
    GameStorage& _gameStorage;
    // Read from the store on first use.
    mutable std::optional<Container> _container;
};

}  // namespace Zorbit
