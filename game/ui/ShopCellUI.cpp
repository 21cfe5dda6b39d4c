/*
 * Draws one shop item and reports clicks on it. Setup links the cell to the item's two streams:
 * Updated drives Rebuild, and IsSelected drives the background colour. Parts and colours are read
 * at each emission, so they should be set before Setup to appear in the first drawing.
 */
#include "game/ui/ShopCellUI.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/ui/ShopCellPrice.h"

namespace Zorbit {

// The subscriptions capture this, so they are ended here as well as in OnDestroy.
ShopCellUI::~ShopCellUI() {
    _itemLinks.Dispose();
}

void ShopCellUI::SetParts(const Parts& parts) {
    if (_parts.button && _clickToken != 0) _parts.button->OnClick().RemoveListener(_clickToken);
    _parts = parts;
    _clickToken = 0;
    if (_parts.button) {
        _clickToken = _parts.button->OnClick().AddListener([this] {
            // Reads _item at click time, so the listener survives a new Setup, and a cell without
            // an item emits nothing.
            if (_item) _clicked.OnNext(_item);
        });
    }
}

void ShopCellUI::SetColors(const glm::vec4& light, const glm::vec4& dark) {
    _lightColor = light;
    _darkColor = dark;
}

void ShopCellUI::Setup(ItemPtr item) {
    // Clear, unlike Dispose, leaves the container able to take the links added below. A null item
    // therefore ends the old links but leaves the last look in place.
    _itemLinks.Clear();
    _item = std::move(item);
    if (!_item) return;
    _itemLinks.Add(_item->Updated().Subscribe([this](ShopService::Item* updated) {
        if (updated) Rebuild(*updated);
    }));
    _itemLinks.Add(_item->IsSelected().Subscribe([this](bool selected) {
        if (_parts.background) _parts.background->SetColor(selected ? _darkColor : _lightColor);
    }));
}

void ShopCellUI::Rebuild(const ShopService::Item& item) {
    const bool discovered = item.IsDiscovered();
    if (_parts.headIcon) {
        _parts.headIcon->GetGameObject().SetActive(discovered);
        Engine::Sprite icon;
        icon.name = item.Data().Icon;
        _parts.headIcon->SetSprite(icon);
    }
    if (_parts.lockIcon) _parts.lockIcon->SetActive(!discovered);
    if (_parts.levelText) {
        _parts.levelText->GetGameObject().SetActive(!discovered);
        // The stored level counts from 0 and the label from 1: 4 gives "5 lvl".
        _parts.levelText->SetText(std::to_string(item.OpenFromLevel() + 1) + " lvl");
    }
    if (_parts.cellPrice) {
        if (const std::optional<ItemPrice> price = item.BuyPrice()) {
            _parts.cellPrice->Show(price->Value());
        } else {
            _parts.cellPrice->Hide();
        }
    }
}

void ShopCellUI::OnDestroy() {
    _itemLinks.Dispose();
}

}  // namespace Zorbit
