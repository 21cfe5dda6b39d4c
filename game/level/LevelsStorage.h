#pragma once
// LevelsStorage: one ordered list of level templates, played in a loop. A designer asset; it
// owns its templates, and the level service instantiates the one for the stored level index.

#include <vector>

#include "engine/core/Template.h"

namespace Zorbit {

class LevelsStorage {
public:
    std::vector<Engine::Template> _level;

    int Count() const { return static_cast<int>(_level.size()); }
    // The template at index modulo Count(): after the last level the first comes again.
    // An empty list throws std::logic_error.
    const Engine::Template& GetLevel(int index) const;
};

}  // namespace Zorbit
