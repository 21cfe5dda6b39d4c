#pragma once
// LevelResultOption: how the last level ended. A success is Complete only.

#include <string_view>

namespace Zorbit {

enum class LevelResultOption { Complete = 0, FailTrack = 1, FailFight = 2, FailLevelend = 3 };

std::string_view ToString(LevelResultOption result);

namespace LevelResultOptionExtensions {
constexpr bool IsSucces(LevelResultOption result) {
    return result == LevelResultOption::Complete;
}
}  // namespace LevelResultOptionExtensions

}  // namespace Zorbit
