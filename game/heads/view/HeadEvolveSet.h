#pragma once
// HeadEvolveSet: shows the hands of the head's evolution stage (none at stage 0, hands s - 1 at
// stage s) and swaps them with a squash-and-grow when the stage changes.
//
// Contract:
// - Stages are clamped to 0 .. EvolvesCount().
// - SetEvolveStage hides every hands object and shows the stage's hands at once.
// - ChangeEvolveStage updates CurrentHandsIndex at once and plays one sequence: the hands shown
//   before squash away, then the new ones grow (either step is left out when there are no
//   hands). A change during a running swap completes that swap first.
// - Setup(stage) takes the stream's first value (a reactive property's current one) with
//   SetEvolveStage and every later value with ChangeEvolveStage; the subscription ends when the
//   evolve set is disabled or Setup is called again.
// - PlayAttack, PlayAttackTrigger and StopAttack act on the hands shown and do nothing while
//   none are.

#include <vector>

#include "engine/core/Component.h"
#include "engine/rx/Observable.h"
#include "engine/rx/SerialDisposable.h"
#include "engine/tween/Sequence.h"

namespace Zorbit {

class HeadHands;

class HeadEvolveSet : public Engine::Component {
public:
    // -1 while no hands are shown.
    int CurrentHandsIndex = -1;

    int EvolvesCount() const;
    // The hands shown now; null while none are.
    HeadHands* CurrentHeadHand() const;

    // Shows the current stage's hands at once, then animates every later stage value.
    void Setup(const Engine::Observable<int>& stage);
    void SetEvolveStage(int stage);
    void ChangeEvolveStage(int stage);
    void PlayAttack();
    void PlayAttackTrigger();
    void StopAttack();

    // Set while the look is built: the hands of stage i + 1 at index i.
    void AddHands(HeadHands& hands) { _hands.push_back(&hands); }

protected:
    void OnDisable() override;

private:
    int ClampStage(int stage) const;

    std::vector<HeadHands*> _hands;
    Engine::SerialDisposable _disposable;
    Engine::SequencePtr _change;
};

}  // namespace Zorbit
