/*
 * Toggles its own object and writes the count, so 3 gives "x3"; without a text only visibility
 * changes.
 */
#include "game/ui/ShopCellPrice.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace Zorbit {

void ShopCellPrice::Show(int adverts) {
    GetGameObject().SetActive(true);
    if (_priceText) _priceText->SetText("x" + std::to_string(adverts));
}

void ShopCellPrice::Hide() {
    GetGameObject().SetActive(false);
}

}  // namespace Zorbit
