/*
 * Keeps a label equal to multiplier times reward, though the two arrive separately. Show stores
 * the reward, the subscription made by Follow stores the multiplier, and both redraw through
 * ShowMultiplicator.
 */
#include "game/ui/ResultScreenRewardButtonUI.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/ResultShowTweens.h"

namespace Zorbit {

void ResultScreenRewardButtonUI::Follow(const Engine::Observable<int>& multiplicator) {
    _subscription.Set(multiplicator.Subscribe([this](int m) { ShowMultiplicator(m); }));
}

Engine::UIEvent<>& ResultScreenRewardButtonUI::Clicked() {
    if (!_parts.button) throw std::logic_error("ResultScreenRewardButtonUI has no button");
    return _parts.button->OnClick();
}

Engine::TweenPtr ResultScreenRewardButtonUI::Show(int levelReward) {
    const bool paid = levelReward > 0;
    if (paid) {
        _levelReward = levelReward;
        // Redraws with the last known multiplier, since the observable need not emit now: reward
        // 50 with multiplier 3 gives +150.
        ShowMultiplicator(_multiplicator);
    }
    return ResultShowTweens::ScaleInIf(GetGameObject(), paid, _showDuration);
}

void ResultScreenRewardButtonUI::ShowMultiplicator(int multiplicator) {
    // Stored before the text check, so the value is kept even while no text part is set.
    _multiplicator = multiplicator;
    if (!_parts.textMesh) return;
    _parts.textMesh->SetText("+" + std::to_string(multiplicator * _levelReward) + _coinIcon);
    if (_parts.layout) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*_parts.layout);
}

void ResultScreenRewardButtonUI::OnDestroy() {
    // The subscribed callback holds this and must not run after the widget is gone.
    _subscription.Dispose();
}

}  // namespace Zorbit
