#include "game/ui/ShopUI.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UITweens.h"

namespace Zorbit {

namespace {
constexpr float kTableSlideDuration = 1.0f;
}

void ShopUI::SetParts(const Parts& parts) {
    if (_parts.closeButton && _closeToken != 0) {
        _parts.closeButton->OnClick().RemoveListener(_closeToken);
    }
    _parts = parts;
    _closeToken = 0;
    if (_parts.closeButton) {
        _closeToken = _parts.closeButton->OnClick().AddListener([this] { OnClose(); });
    }
}

void ShopUI::Show(std::function<void()> onClose) {
    _onClose = std::move(onClose);
    GetGameObject().SetActive(true);
    UITweens::Kill(_slide);
    if (_parts.shopTable && _parts.shopTableStart) {
        Engine::Transform& table = _parts.shopTable->GetTransform();
        table.SetPosition(_parts.shopTableStart->GetTransform().Position());
        _slide = Engine::Tweens::To<glm::vec3>(
                     [&table] { return table.LocalPosition(); },
                     [&table](const glm::vec3& p) { table.SetLocalPosition(p); }, glm::vec3(0.0f),
                     kTableSlideDuration)
                     ->SetEase(Engine::Ease::OutBack)
                     ->SetLink(table.GetGameObject());
    }
}

void ShopUI::Hide() {
    _onClose = nullptr;
    UITweens::Kill(_slide);
    GetGameObject().SetActive(false);
}

void ShopUI::OnClose() {
    auto onClose = std::exchange(_onClose, nullptr);
    _closeClicked.OnNext({});
    if (!onClose) return;
    Hide();
    onClose();
}

void ShopUI::OnDestroy() {
    UITweens::Kill(_slide);
}

}  // namespace Zorbit
