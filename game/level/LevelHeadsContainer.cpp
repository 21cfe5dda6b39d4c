/*
 * Links a level's head subtree to the shared substitutor. Construct comes first, then
 * SubstitutePlaceholders, then Heads, whose list is not refreshed afterwards.
 */
#include "game/level/LevelHeadsContainer.h"

#include <stdexcept>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "game/heads/Head.h"
#include "game/level/LevelHeadPlaceholdersSubstitutor.h"
#include "game/level/PlaceholderHead.h"

namespace Zorbit {

void LevelHeadsContainer::Construct(Engine::DiContainer& container) {
    _headsPreparer = &container.Resolve<LevelHeadPlaceholdersSubstitutor>();
}

void LevelHeadsContainer::SubstitutePlaceholders() {
    if (!_headsPreparer) throw std::logic_error("LevelHeadsContainer: used before Construct");
    // This snapshot is taken before any head is added, and the same list drives the destruction
    // below.
    const std::vector<PlaceholderHead*> placeholders =
        GetGameObject().GetComponentsInChildren<PlaceholderHead>(true);
    _headsPreparer->SubstitutePlaceholders(placeholders);
    for (PlaceholderHead* placeholder : placeholders) Engine::Destroy(placeholder->GetGameObject());
}

const std::vector<Head*>& LevelHeadsContainer::Heads() {
    // A separate flag caches an empty result too, so a level without heads is searched just once.
    if (!_headsCollected) {
        _heads = GetGameObject().GetComponentsInChildren<Head>(true);
        _headsCollected = true;
    }
    return _heads;
}

}  // namespace Zorbit
