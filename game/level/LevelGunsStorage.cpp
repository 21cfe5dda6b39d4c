#include "game/level/LevelGunsStorage.h"

#include "game/level/StorageIndex.h"

namespace Zorbit {

LevelGunsStorage::GunData LevelGunsStorage::GetDataFor(float cost) const {
    StorageIndex::RequireElements(Count(), "LevelGunsStorage", "GetDataFor");
    GunData choice = _data.front();
    for (std::size_t i = 1; i < _data.size(); ++i) {
        const GunData& candidate = _data[i];
        const bool reached = choice.Cost <= cost;
        // Until a reached gun is found, walk down to the cheapest; after that, up to the dearest
        // one still reached. Strict comparisons keep the earlier of equal costs.
        if (!reached ? candidate.Cost < choice.Cost
                     : candidate.Cost <= cost && candidate.Cost > choice.Cost) {
            choice = candidate;
        }
    }
    return choice;
}

}  // namespace Zorbit
