#pragma once
// UpgradeMenuUI: the main menu's offer of the two gun upgrades, at the bottom of the screen.
//
// Contract:
// - Construct resolves UpgradePlayerMenuService (Setup for tests); the buttons' clicks go to its
//   BuyItem for as long as the menu lives.
// - Show() does nothing unless the service says upgrades are available (so before the designers'
//   level the menu stays hidden); otherwise it activates the menu and sets up every button with
//   a new item of the button's kind.
// - Hide(): deactivates the menu if it is active.

#include <vector>

#include "engine/core/Component.h"
#include "engine/di/IInjectable.h"
#include "engine/rx/CompositeDisposable.h"

namespace Zorbit {

class UpgradeMenuButtonUI;
class UpgradePlayerMenuService;

class UpgradeMenuUI : public Engine::Component, public Engine::IInjectable {
public:
    void SetButtons(std::vector<UpgradeMenuButtonUI*> buttons);
    const std::vector<UpgradeMenuButtonUI*>& Buttons() const { return _buttons; }

    void Construct(Engine::DiContainer& container) override;
    void Setup(UpgradePlayerMenuService& service);

    // Whether the menu has anything to offer now.
    bool IsAvailable() const;
    void Show();
    void Hide();

protected:
    void OnDestroy() override;

private:
    void ListenToButtons();

    std::vector<UpgradeMenuButtonUI*> _buttons;
    UpgradePlayerMenuService* _service = nullptr;
    Engine::CompositeDisposable _clicks;
};

}  // namespace Zorbit
