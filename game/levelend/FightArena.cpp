/*
 * Finds the border that limits positions in the arena, creating the pass-through one only when
 * first needed.
 */
#include "game/levelend/FightArena.h"

#include "engine/core/GameObject.h"
#include "game/levelend/BaseArenaBorder.h"
#include "game/levelend/EmptyArenaBorder.h"

namespace Zorbit {

// Defined here because unique_ptr needs the complete EmptyArenaBorder to destroy it.
FightArena::FightArena() = default;
FightArena::~FightArena() = default;

IArenaBorder& FightArena::GetArenaBorder() {
    if (auto* border = GetGameObject().GetComponentInChildren<BaseArenaBorder>(true)) {
        return *border;
    }
    if (!_noBorder) _noBorder = std::make_unique<EmptyArenaBorder>();
    return *_noBorder;
}

}  // namespace Zorbit
