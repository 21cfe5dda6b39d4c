/*
 * Mirrors an observable balance into label text, a rebuilt layout and a scale pulse. Construct
 * resolves the storage and passes it to Setup, whose subscription calls Show with each value. That
 * callback holds a raw this, so OnDestroy ends the subscription along with the pulse.
 */
#include "game/ui/MoneyLabelUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/storage/GameStorage.h"
#include "game/ui/UITweens.h"

namespace Zorbit {

namespace {
constexpr float kPulseScale = 1.1f;
constexpr float kPulseDuration = 0.25f;
}  // namespace

void MoneyLabelUI::Construct(Engine::DiContainer& container) {
    Setup(container.Resolve<GameStorage>());
}

void MoneyLabelUI::Setup(GameStorage& storage) {
    // Set replaces the previous subscription, so a second Setup does not leave the label following
    // two storages.
    _subscription.Set(storage.Money.Subscribe([this](int money) { Show(money); }));
}

glm::vec3 MoneyLabelUI::CoinPlace() const {
    if (_parts.targetCoinPlace) {
        (void)_parts.targetCoinPlace->GetRect();
        return _parts.targetCoinPlace->GetTransform().Position();
    }
    return GetTransform().Position();
}

void MoneyLabelUI::OnDestroy() {
    _subscription.Dispose();
    UITweens::Kill(_pulse);
}

void MoneyLabelUI::Show(int money) {
    if (!_parts.textMesh) return;
    _parts.textMesh->SetText(std::to_string(money) + _moneyIcon);
    if (_parts.layout) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*_parts.layout);
    // Completing the old pulse brings the text back to its normal scale; a new one started
    // mid-growth would take the enlarged size as the one to return to.
    if (_pulse) _pulse->Complete();
    _pulse = Engine::Tweens::Scale(_parts.textMesh->GetTransform(), kPulseScale, kPulseDuration)
                 ->SetLoops(2, Engine::LoopType::Yoyo);
}

}  // namespace Zorbit
