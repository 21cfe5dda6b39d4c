#pragma once
// LevelsRewardStorage: the coins a level pays, by level index. A designer asset.

#include <vector>

namespace Zorbit {

class LevelsRewardStorage {
public:
    struct Reward {
        int Value = 0;  // coins
    };

    std::vector<Reward> _levels;

    int Count() const { return static_cast<int>(_levels.size()); }
    // The reward at index clamped to 0 .. Count() - 1: beyond the table the last reward
    // repeats. An empty table throws std::logic_error.
    int GetForLevel(int index) const;
};

}  // namespace Zorbit
