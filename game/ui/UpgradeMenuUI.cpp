#include "game/ui/UpgradeMenuUI.h"

#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "game/meta/UpgradePlayerMenuService.h"

namespace Zorbit {

void UpgradeMenuUI::Construct(Engine::DiContainer& container) {
    Setup(container.Resolve<UpgradePlayerMenuService>());
}

bool UpgradeMenuUI::IsAvailable() const {
    return _service && _service->IsAvailable();
}

void UpgradeMenuUI::Show() {
    if (!_service || !IsAvailable()) return;
    GetGameObject().SetActive(true);
}

void UpgradeMenuUI::Hide() {
    if (GetGameObject().ActiveSelf()) GetGameObject().SetActive(false);
}

}  // namespace Zorbit
