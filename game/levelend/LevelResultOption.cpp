/*
 * Gives each level result its name as text.
 */
#include "game/levelend/LevelResultOption.h"

namespace Zorbit {

std::string_view ToString(LevelResultOption result) {
    switch (result) {
        case LevelResultOption::Complete: return "Complete";
        case LevelResultOption::FailTrack: return "FailTrack";
        case LevelResultOption::FailFight: return "FailFight";
        case LevelResultOption::FailLevelend: return "FailLevelend";
    }
    // Reached only by a value cast from outside the enum; the switch covers the named ones.
    return "Unknown";
}

}  // namespace Zorbit
