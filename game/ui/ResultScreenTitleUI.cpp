/*
 * Applies the victory or defeat contents, then moves the panel from its off-screen place to where
 * it stood.
 */
#include "game/ui/ResultScreenTitleUI.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/ResultShowTweens.h"
#include "game/ui/UITweens.h"

namespace Zorbit {

Engine::TweenPtr ResultScreenTitleUI::Show(bool isComplete) {
    for (const auto& content : _contents) content->Apply(isComplete);
    if (!_titlePanel) return ResultShowTweens::Nothing();
    Engine::Transform& panel = _titlePanel->GetTransform();
    // Must be read before the panel is moved below. If an earlier drop were still unfinished, its
    // halfway position would become the new landing place.
    const glm::vec3 target = UITweens::LocalPositionOf(*_titlePanel);
    if (_titleOffScreenPosition) {
        panel.SetLocalPosition(UITweens::LocalPositionOf(*_titleOffScreenPosition));
    }
    return Engine::Tweens::LocalMove(panel, target, _showDuration)
        ->SetEase(Engine::Ease::OutBounce);
}

}  // namespace Zorbit
