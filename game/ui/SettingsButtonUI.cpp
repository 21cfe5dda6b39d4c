/*
 * Forwards a button's clicks to a stream and slides the object between two places. Show and Hide
 * both go through SlideTo, which keeps at most one slide in _slide.
 */
#include "game/ui/SettingsButtonUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UITweens.h"

namespace Zorbit {

void SettingsButtonUI::SetParts(const Parts& parts) {
    // The old button is reachable only through _parts, so its listener must go before _parts is
    // overwritten. Token 0 stands for no listener.
    if (_parts.button && _clickToken != 0) _parts.button->OnClick().RemoveListener(_clickToken);
    _parts = parts;
    _clickToken = 0;
    if (_parts.button) {
        _clickToken = _parts.button->OnClick().AddListener([this] { _clicked.OnNext({}); });
    }
}

void SettingsButtonUI::Show() {
    if (_parts.button) _parts.button->SetInteractable(true);
    SlideTo(_parts.enableRect);
}

void SettingsButtonUI::Hide() {
    if (_parts.button) _parts.button->SetInteractable(false);
    SlideTo(_parts.disableRect);
}

void SettingsButtonUI::SlideTo(Engine::RectTransform* place) {
    // Killed before the null check, so a missing place still stops the running slide.
    UITweens::Kill(_slide);
    if (!place) return;
    _slide = UITweens::LocalMoveToPlace(GetTransform(), *place, _duration);
}

void SettingsButtonUI::OnDestroy() {
    UITweens::Kill(_slide);
}

}  // namespace Zorbit
