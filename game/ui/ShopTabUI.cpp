/*
 * Turns a button press into the tab's category and paints the tab in one of two colour
 * arrangements. SetColors stores the colours without painting, so Select or Unselect has to follow
 * before they show.
 */
#include "game/ui/ShopTabUI.h"

#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Zorbit {

void ShopTabUI::SetParts(const Parts& parts) {
    // Token 0 stands for no listener. The old button is released first, so a tab given new parts
    // does not answer to both.
    if (_parts.button && _clickToken != 0) _parts.button->OnClick().RemoveListener(_clickToken);
    _parts = parts;
    _clickToken = 0;
    if (_parts.button) {
        // The category is read at click time, so SetCategory may come after SetParts.
        _clickToken = _parts.button->OnClick().AddListener([this] { _clicked.OnNext(_category); });
    }
}

void ShopTabUI::SetTitle(std::string title) {
    _title = std::move(title);
    if (_parts.titleTextMesh) _parts.titleTextMesh->SetText(_title);
}

void ShopTabUI::SetColors(const glm::vec4& light, const glm::vec4& dark) {
    _lightColor = light;
    _darkColor = dark;
}

void ShopTabUI::Awake() {
    if (_parts.titleTextMesh) _parts.titleTextMesh->SetText(_title);
}

void ShopTabUI::Select() {
    Paint(_lightColor, _darkColor);
}

void ShopTabUI::Unselect() {
    Paint(_darkColor, _lightColor);
}

void ShopTabUI::Paint(const glm::vec4& background, const glm::vec4& title) {
    if (_parts.background) _parts.background->SetColor(background);
    if (_parts.titleTextMesh) _parts.titleTextMesh->SetColor(title);
}

}  // namespace Zorbit
