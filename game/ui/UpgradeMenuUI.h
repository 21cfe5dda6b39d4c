#pragma once
// UpgradeMenuUI: the main menu's offer of the two gun upgrades, at the bottom of the screen.
//
// This first version only has the menu's place and its show and hide rules: no upgrade is offered
// yet, so Show() keeps the menu hidden. The upgrade buttons and the offer itself (from which level
// the menu opens, prices in coins or adverts) arrive with the upgrades.
//
// Contract:
// - Construct resolves UpgradePlayerMenuService, which the menu asks what is on offer.
// - Show(): activates the menu only while an upgrade is offered; otherwise it stays as it is.
// - Hide(): deactivates the menu if it is active.

#include "engine/core/Component.h"
#include "engine/di/IInjectable.h"

namespace Zorbit {

class UpgradePlayerMenuService;

class UpgradeMenuUI : public Engine::Component, public Engine::IInjectable {
public:
    void Construct(Engine::DiContainer& container) override;
    void Setup(UpgradePlayerMenuService& service) { _service = &service; }

    // Whether the menu has anything to offer now.
    bool IsAvailable() const;
    void Show();
    void Hide();

private:
    UpgradePlayerMenuService* _service = nullptr;
};

}  // namespace Zorbit
