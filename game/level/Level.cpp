/*
 * Finds a level's heads container on first use and remembers it.
 */
#include "game/level/Level.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "game/level/LevelHeadsContainer.h"

namespace Zorbit {

LevelHeadsContainer& Level::LevelHeads() {
    if (!_levelHeads) {
        // A failed search leaves the pointer null, so the next call searches again before
        // throwing.
        _levelHeads = GetGameObject().GetComponentInChildren<LevelHeadsContainer>(true);
        if (!_levelHeads) {
            throw std::logic_error("Level '" + GetGameObject().GetName() +
                                   "' has no LevelHeadsContainer among its children");
        }
    }
    return *_levelHeads;
}

}  // namespace Zorbit
