#pragma once
// ShopCellPrice: the advert count on a locked shop cell, shown as "x" and the count.

#include "engine/core/Component.h"

namespace Engine {
class Text;
}

namespace Zorbit {

class ShopCellPrice : public Engine::Component {
public:
    void SetPriceText(Engine::Text* text) { _priceText = text; }
    // Shows the child with "x<count>".
    void Show(int adverts);
    void Hide();

private:
    Engine::Text* _priceText = nullptr;
};

}  // namespace Zorbit
