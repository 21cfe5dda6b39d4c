/*
 * Switches between sets of hands by index, where stage s maps to index s - 1 and -1 stands for
 * none. Setup feeds the stage values in; the first takes the instant path and later ones the
 * animated path. Both paths first end the swap held in _change, so an old sequence does not keep
 * driving the hands.
 */
#include "game/heads/view/HeadEvolveSet.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/heads/view/HeadHands.h"

namespace Zorbit {

int HeadEvolveSet::EvolvesCount() const {
    return static_cast<int>(_hands.size());
}

HeadHands* HeadEvolveSet::CurrentHeadHand() const {
    if (CurrentHandsIndex < 0 || CurrentHandsIndex >= EvolvesCount()) return nullptr;
    return _hands[static_cast<std::size_t>(CurrentHandsIndex)];
}

int HeadEvolveSet::ClampStage(int stage) const {
    return std::clamp(stage, 0, EvolvesCount());
}

void HeadEvolveSet::Setup(const Engine::Observable<int>& stage) {
    // Shared, so that copies of the handler see the same flag; each Setup call makes a new one and
    // so starts with the instant path again.
    auto first = std::make_shared<bool>(true);
    _disposable.Set(stage.Subscribe([this, first](int value) {
        if (*first) {
            *first = false;
            SetEvolveStage(value);
        } else {
            ChangeEvolveStage(value);
        }
    }));
}

void HeadEvolveSet::OnDisable() {
    _disposable.Set(nullptr);
}

void HeadEvolveSet::SetEvolveStage(int stage) {
    if (_change) {
        // Needs no completion, since every hands object is hidden below anyway.
        _change->Kill();
        _change.reset();
    }
    stage = ClampStage(stage);
    for (HeadHands* hands : _hands) hands->Hide();
    CurrentHandsIndex = stage - 1;
    if (HeadHands* shown = CurrentHeadHand()) shown->Show();
}

void HeadEvolveSet::ChangeEvolveStage(int stage) {
    if (_change) {
        _change->Kill(true);
        _change.reset();
    }
    stage = ClampStage(stage);
    HeadHands* before = CurrentHeadHand();
    CurrentHandsIndex = stage - 1;
    HeadHands* after = CurrentHeadHand();
    // Clamping can map different stages to the same hands: with two sets, going from stage 2 to 5
    // keeps index 1.
    if (before == after) return;
    auto sequence = Engine::Tweens::Sequence();
    if (before) sequence->Append(before->HideAnimate());
    // The new hands are active from now on but of zero width until the old ones are gone.
    if (after) sequence->Append(after->ShowAnimate());
    sequence->SetLink(GetGameObject());
    _change = sequence;
}

void HeadEvolveSet::PlayAttack() {
    if (HeadHands* hands = CurrentHeadHand()) hands->PlayAttack();
}

void HeadEvolveSet::PlayAttackTrigger() {
    if (HeadHands* hands = CurrentHeadHand()) hands->PlayAttackTrigger();
}

void HeadEvolveSet::StopAttack() {
    if (HeadHands* hands = CurrentHeadHand()) hands->StopAttack();
}

}  // namespace Zorbit
