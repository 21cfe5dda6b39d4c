/*
 * Slides a shop button in and out, with a badge and a repeating idle motion for new items. Setup
 * subscribes the badge to the storage, while Show reads the same flag once to decide whether the
 * idle loop follows the slide. The slide and the loop both move this object's transform, so they
 * run one after the other, and Show and Hide kill both before starting a new slide.
 */
#include "game/ui/ShopButtonUI.h"

#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/storage/GameStorage.h"
#include "game/ui/UITweens.h"

namespace Zorbit {

void ShopButtonUI::SetParts(const Parts& parts) {
    if (_parts.button && _clickToken != 0) _parts.button->OnClick().RemoveListener(_clickToken);
    _parts = parts;
    _clickToken = 0;
    if (_parts.button) {
        _clickToken = _parts.button->OnClick().AddListener([this] { _clicked.OnNext({}); });
    }
}

void ShopButtonUI::Construct(Engine::DiContainer& container) {
    Setup(container.Resolve<GameStorage>());
}

void ShopButtonUI::Setup(GameStorage& storage) {
    _storage = &storage;
    // Set replaces the earlier subscription, so a second Setup follows only the new storage. The
    // icon is looked up at each emission, which lets SetParts change it later.
    _alertSubscription.Set(storage.NewShopItems.Subscribe([this](bool on) {
        if (_parts.alertIcon) _parts.alertIcon->SetActive(on);
    }));
}

void ShopButtonUI::SetTimings(float duration, float idleDuration, float idleDelay) {
    _duration = duration;
    _idleDuration = idleDuration;
    _idleDelay = idleDelay;
}

bool ShopButtonUI::IsAvailable() const {
    // With the default threshold of 1, level index 0 gives false and index 1 gives true.
    return _storage && _storage->CurrentLevel.Value() >= _availableFrosmlevel;
}

bool ShopButtonUI::HasNewItems() const {
    return _storage && _storage->NewShopItems.Value();
}

void ShopButtonUI::Show() {
    if (!IsAvailable()) return;
    KillAnimations();
    const bool newItems = HasNewItems();
    // Refreshes the badge here too, since an icon set after the last emission has not received the
    // value.
    if (_parts.alertIcon) _parts.alertIcon->SetActive(newItems);
    if (_parts.button) _parts.button->SetInteractable(true);
    if (!_parts.enableRect) return;
    _slide = UITweens::LocalMoveToPlace(GetTransform(), *_parts.enableRect, _duration)
                 ->SetEase(Engine::Ease::OutBack);
    // Chained to the slide's completion so that the two tweens never pull the position in
    // different directions.
    if (newItems) _slide->OnComplete([this] { StartIdle(); });
}

void ShopButtonUI::StartIdle() {
    if (!_parts.enableRect || !_parts.idleRect) return;
    auto idle = Engine::Tweens::Sequence();
    // With the default timings one lap lasts 1.5 + 0.3 + 0.3 = 2.1 s. Each lap ends at the enable
    // place where it began, so repeating causes no jump; the -1 repeats it until it is killed.
    idle->AppendInterval(_idleDelay)
        ->Append(UITweens::LocalMoveTo(GetTransform(), *_parts.idleRect, _idleDuration))
        ->Append(UITweens::LocalMoveTo(GetTransform(), *_parts.enableRect, _idleDuration)
                     ->SetEase(Engine::Ease::OutBounce))
        ->SetLoops(-1)
        ->SetLink(GetGameObject());
    _idle = idle;
}

void ShopButtonUI::Hide() {
    KillAnimations();
    if (_parts.button) _parts.button->SetInteractable(false);
    if (!_parts.disableRect) return;
    _slide = UITweens::LocalMoveToPlace(GetTransform(), *_parts.disableRect, _duration);
}

// The slide goes first because its completion is what creates _idle; killing _idle last leaves no
// loop running.
void ShopButtonUI::KillAnimations() {
    UITweens::Kill(_slide);
    UITweens::Kill(_idle);
}

void ShopButtonUI::OnDestroy() {
    _alertSubscription.Dispose();
    KillAnimations();
}

}  // namespace Zorbit
