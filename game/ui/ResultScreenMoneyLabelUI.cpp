/*
 * Writes the reward text only for a positive reward, then lets ScaleInIf show or deactivate the
 * object; otherwise the old text stays, unseen.
 */
#include "game/ui/ResultScreenMoneyLabelUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/ui/ResultShowTweens.h"

namespace Zorbit {

Engine::TweenPtr ResultScreenMoneyLabelUI::Show(int levelReward) {
    const bool paid = levelReward > 0;
    if (paid && _textMesh) _textMesh->SetText("+" + std::to_string(levelReward) + _coinIcon);
    return ResultShowTweens::ScaleInIf(GetGameObject(), paid, _showDuration);
}

}  // namespace Zorbit
