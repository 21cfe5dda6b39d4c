/*
 * Connects the upgrade buttons to the service that sells the upgrades. Buttons and service may
 * arrive in either order, as both setters run ListenToButtons, which subscribes once the service
 * is known. Show hands each button a new item, and a click brings that item back to BuyItem.
 */
#include "game/ui/UpgradeMenuUI.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "game/meta/UpgradePlayerMenuService.h"
#include "game/ui/UpgradeMenuButtonUI.h"

namespace Zorbit {

void UpgradeMenuUI::SetButtons(std::vector<UpgradeMenuButtonUI*> buttons) {
    _buttons = std::move(buttons);
    ListenToButtons();
}

void UpgradeMenuUI::Construct(Engine::DiContainer& container) {
    Setup(container.Resolve<UpgradePlayerMenuService>());
}

void UpgradeMenuUI::Setup(UpgradePlayerMenuService& service) {
    _service = &service;
    ListenToButtons();
}

void UpgradeMenuUI::ListenToButtons() {
    // Dropping the old subscriptions first keeps a repeated call from subscribing a button twice,
    // which would buy twice per click.
    _clicks.Clear();
    if (!_service) return;
    for (UpgradeMenuButtonUI* button : _buttons) {
        if (!button) continue;
        _clicks.Add(button->OnClick().Subscribe(
            [this](UpgradeMenuButtonUI::UpgradeItem* item) { _service->BuyItem(*item); }));
    }
}

bool UpgradeMenuUI::IsAvailable() const {
    return _service && _service->IsAvailable();
}

void UpgradeMenuUI::Show() {
    if (!IsAvailable()) return;
    GetGameObject().SetActive(true);
    for (UpgradeMenuButtonUI* button : _buttons) {
        if (button) button->Setup(_service->GetItem(button->UpgradeType()));
    }
}

void UpgradeMenuUI::Hide() {
    if (GetGameObject().ActiveSelf()) GetGameObject().SetActive(false);
}

void UpgradeMenuUI::OnDestroy() {
    _clicks.Dispose();
}

}  // namespace Zorbit
