#pragma once
// HeadEvolveSet: shows the hands of the head's evolution stage (none at stage 0, hands s - 1 at
// stage s) and swaps them with a squash-and-grow when the stage changes.

#include <vector>

#include "engine/core/Component.h"
#include "engine/rx/Observable.h"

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
};

}  // namespace Zorbit
