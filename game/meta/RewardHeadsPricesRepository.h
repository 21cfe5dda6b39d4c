#pragma once
// RewardHeadsPricesRepository: how many rewarded adverts each reward head still costs in the
// shop, kept in GameStorage::RewardHeadsPrices as {"D":{"keyData":[15],"valueData":[2]}} (head
// ids and counts as the two lists of a SerializedDictionary).
//
// Contract:
// - The stored text is read on first use and the container then stays in memory, so the first
//   use belongs after GameStorage::Load. An empty text is an empty map; a text not of this form
//   is an empty map too, with one warning, and is replaced by the next write.
// - SetPriceFor and RemovePriceFor write the whole container at once, RemovePriceFor also when
//   the head had no entry.

#include <optional>
#include <string>
#include <string_view>

#include "framework/storage/SerializedDictionary.h"

namespace Zorbit {

class GameStorage;

class RewardHeadsPricesRepository {
public:
    // A number per head id, in the stored form {"D":{"keyData":[...],"valueData":[...]}}. The
    // bought evolutions are stored in the same form (EvolveHeadsRepository).
    struct Container {
        DEZ::SerializedDictionary<int, int> D;

        // `source` names the stored key in the warning about a damaged text.
        static Container FromJsonText(std::string_view text, std::string_view source);
        std::string ToJsonText() const;
    };

    explicit RewardHeadsPricesRepository(GameStorage& gameStorage);

    const Container& PricesContainer();
    bool TryGetPrice(int headID, int& price);
    void SetPriceFor(int headID, int newPrice);
    void RemovePriceFor(int headID);

private:
    void Save();

    GameStorage& _gameStorage;
    std::optional<Container> _container;
};

}  // namespace Zorbit
