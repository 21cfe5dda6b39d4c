/*
 * Passes clicks of the current button on to _clicked, unhooking the previous button first so it no
 * longer emits.
 */
#include "game/ui/CloseShopTabUI.h"

#include "engine/ui/Button.h"

namespace Zorbit {

void CloseShopTabUI::SetButton(Engine::Button* button) {
    if (_button && _clickToken != 0) _button->OnClick().RemoveListener(_clickToken);
    _button = button;
    _clickToken = 0;
    if (_button) _clickToken = _button->OnClick().AddListener([this] { _clicked.OnNext({}); });
}

}  // namespace Zorbit
