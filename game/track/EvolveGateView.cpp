/*
 * Hides the gate's field and plays a jump on the arrows' local height; without arrows only the
 * field changes.
 */
#include "game/track/EvolveGateView.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace Zorbit {

void EvolveGateView::Activate() {
    if (_gateField) _gateField->SetActive(false);
    if (!_arrows) return;
    _jump = Engine::Tweens::Sequence();
    // With the default 0.8 s the rise takes 0.2 s and the fall 0.6 s.
    _jump->Append(Engine::Tweens::LocalMoveY(*_arrows, _arrowsForce, _arrowsDuration * 0.25f));
    _jump->Append(Engine::Tweens::LocalMoveY(*_arrows, 0.0f, _arrowsDuration * 0.75f)
                      ->SetEase(Engine::Ease::OutBounce));
    _jump->SetLink(GetGameObject());
}

}  // namespace Zorbit
