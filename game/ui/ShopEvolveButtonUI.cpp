/*
 * Two nested subscriptions drive the button: the outer one, to the selection, replaces the inner
 * one, to the chosen item, whose updates refresh the stored price and the widgets. A press copies
 * that price, locks the button and starts a scale punch; the punch emits the copy partway through
 * and unlocks the button when it completes. Hiding the object can cut a punch short, so OnDisable
 * has to undo what the punch left behind.
 */
#include "game/ui/ShopEvolveButtonUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/UITweens.h"

namespace Zorbit {

namespace {
constexpr float kPunch = -0.2f;
constexpr float kPunchDuration = 0.5f;
constexpr int kPunchVibrato = 3;
constexpr float kEmitAt = 0.25f;
}  // namespace

ShopEvolveButtonUI::~ShopEvolveButtonUI() {
    _item.Dispose();
    _selection.Dispose();
}

void ShopEvolveButtonUI::SetParts(const Parts& parts) {
    // The listener captures this component, so it is taken off the old button by its token before
    // _parts is overwritten. Setting the same button twice therefore leaves one listener, not two;
    // token 0 stands for no listener.
    if (_parts.button && _clickToken != 0) _parts.button->OnClick().RemoveListener(_clickToken);
    _parts = parts;
    _clickToken = 0;
    if (_parts.button) _clickToken = _parts.button->OnClick().AddListener([this] { Clicked(); });
}

void ShopEvolveButtonUI::Setup(const Engine::Observable<ShopService::ItemPtr>& selected) {
    _selection.Set(selected.Subscribe([this](const ShopService::ItemPtr& item) { Follow(item); }));
}

void ShopEvolveButtonUI::Follow(const ShopService::ItemPtr& item) {
    // Cleared before the subscription below, not after: Updated replays its current state on
    // subscribing, so Show may already have stored the new price when this method returns.
    _price.reset();
    _item.Set(Engine::Disposable());
    GetGameObject().SetActive(item != nullptr);
    if (!item) return;
    _item.Set(item->Updated().Subscribe(
        [this](ShopService::Item* updated) { Show(updated->UpgradePrice()); }));
}

void ShopEvolveButtonUI::Show(const std::optional<ItemPrice>& price) {
    _price = price;
    GetGameObject().SetActive(price.has_value());
    if (!price) return;
    const bool advert = price->Currency() == ItemCurrency::Reward;
    if (_parts.adIcon) _parts.adIcon->SetActive(advert);
    if (_parts.priceLayout) _parts.priceLayout->SetActive(!advert);
    if (_parts.priceText && !advert) _parts.priceText->SetText(std::to_string(price->Value()));
}

void ShopEvolveButtonUI::Clicked() {
    if (!_price) return;
    // A copy, because an update or a new selection can change _price in the 0.25 s before the
    // emission; listeners get the price that stood at the press.
    const ItemPrice price = *_price;
    if (_parts.button) _parts.button->SetInteractable(false);
    UITweens::Kill(_punch, true);
    auto punch = Engine::Tweens::Sequence();
    punch->Append(Engine::Tweens::PunchScale(GetTransform(), glm::vec3(kPunch), kPunchDuration,
                                             kPunchVibrato, 1.0f));
    punch->InsertCallback(kEmitAt, [this, price] { _clicked.OnNext(price); });
    punch->OnComplete([this] {
        if (_parts.button) _parts.button->SetInteractable(true);
        _punch.reset();
    });
    punch->SetLink(GetGameObject());
    _punch = punch;
}

void ShopEvolveButtonUI::OnDisable() {
    if (!_punch) return;
    // The punch's end state, set by hand: the button may be disabled from inside the punch's
    // own callback (an evolve to the last stage hides it).
    UITweens::Kill(_punch);
    GetTransform().SetLocalScale(glm::vec3(1.0f));
    // The lock set in Clicked is otherwise lifted only by the punch's OnComplete, so a button
    // hidden mid-punch would come back unclickable.
    if (_parts.button) _parts.button->SetInteractable(true);
}

void ShopEvolveButtonUI::OnDestroy() {
    UITweens::Kill(_punch);
    _item.Dispose();
    _selection.Dispose();
}

}  // namespace Zorbit
