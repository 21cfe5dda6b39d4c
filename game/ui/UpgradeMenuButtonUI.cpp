/*
 * Shows one upgrade item and turns a press into a delayed click event. Setup stores the item and
 * subscribes to its updates, and each update runs Refresh, which rewrites the widgets from the
 * item and the design. A press runs two tweens side by side: the punch, which blocks further
 * presses until it ends, and the delayed call that emits the item. Unset parts are skipped, but
 * SetDesign has to come before Setup for its texts and sprites to show at once.
 */
#include "game/ui/UpgradeMenuButtonUI.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/storage/ItemPrice.h"
#include "game/ui/UITweens.h"

namespace Zorbit {

namespace {
constexpr float kPunch = -0.2f;
constexpr float kPunchDuration = 0.5f;
constexpr int kPunchVibrato = 3;
constexpr float kPunchElasticity = 1.0f;
constexpr float kClickAt = 0.25f;

void SetActive(Engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}
}  // namespace

void UpgradeMenuButtonUI::SetParts(const Parts& parts) {
    // Token 0 stands for no listener. The old button is detached before the parts are replaced,
    // otherwise it would go on calling Clicked.
    if (_parts.button && _clickToken != 0) _parts.button->OnClick().RemoveListener(_clickToken);
    _parts = parts;
    _clickToken = 0;
    if (_parts.button) _clickToken = _parts.button->OnClick().AddListener([this] { Clicked(); });
}

void UpgradeMenuButtonUI::Setup(std::unique_ptr<UpgradeItem> item) {
    // The old subscription goes before the item it listens to.
    _itemUpdates.Set(nullptr);
    _item = std::move(item);
    if (!_item) return;
    _itemUpdates.Set(_item->OnUpdate().Subscribe([this](UpgradeItem*) { Refresh(); }));
    Refresh();
}

void UpgradeMenuButtonUI::Refresh() {
    if (!_item) return;
    if (_parts.titleTextMesh) _parts.titleTextMesh->SetText(_design.titleText);
    if (_parts.icon) _parts.icon->SetSprite(_design.iconSprite);
    if (_parts.levelTextMesh) {
        // The item's level counts from zero, so level 0 is shown as "Level 1".
        _parts.levelTextMesh->SetText("Level " + std::to_string(_item->GetLevel() + 1));
    }
    const ItemPrice price = _item->GetPrice();
    const bool advert = price.Currency() == ItemCurrency::Reward;
    ShowBackground(advert ? _design.disableBackground : _design.enableBackground);
    SetActive(_parts.rewardLayout, advert);
    SetActive(_parts.priceLayout, !advert);
    if (!advert && _parts.priceTextMesh)
        _parts.priceTextMesh->SetText(std::to_string(price.Value()));
}

void UpgradeMenuButtonUI::ShowBackground(const Look& look) {
    if (!_parts.background) return;
    _parts.background->SetSprite(look.sprite);
    _parts.background->SetColor(look.color);
}

void UpgradeMenuButtonUI::Clicked() {
    // A held punch means a press is still being played out; the completion below clears it.
    if (_punch) return;
    if (_parts.button) _parts.button->SetInteractable(false);
    Engine::Transform& t = GetTransform();
    _punch = Engine::Tweens::PunchScale(t, glm::vec3(kPunch), kPunchDuration, kPunchVibrato,
                                        kPunchElasticity)
                 ->OnComplete([this] {
                     _punch.reset();
                     if (_parts.button) _parts.button->SetInteractable(true);
                 });
    _emit = Engine::Tweens::DelayedCall(kClickAt, [this] {
                // Cleared before emitting, so a subscriber that disables this object finds no
                // pending call left for OnDisable to kill.
                _emit.reset();
                if (_item) _onClick.OnNext(_item.get());
            })->SetLink(GetGameObject());
}

void UpgradeMenuButtonUI::OnDisable() {
    UITweens::Kill(_emit);
    // Kill(true) runs the punch's completion: the scale is back at rest, the button usable.
    if (auto punch = std::exchange(_punch, nullptr)) punch->Kill(true);
}

// Unlike OnDisable, this kills the punch without completing it.
void UpgradeMenuButtonUI::OnDestroy() {
    UITweens::Kill(_emit);
    UITweens::Kill(_punch);
    _itemUpdates.Dispose();
}

}  // namespace Zorbit
