/*
 * Builds one fade-and-move tween when the parts are set and replays it for each text shown.
 * SetParts leads to Prepare, which leaves the tween finished but alive; Show then only swaps the
 * string and restarts it.
 */
#include "game/ui/RewardPraiseUI.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/UITweens.h"

namespace Zorbit {

void RewardPraiseUI::SetAnimation(float duration, const glm::vec3& moveShift) {
    _animationDuration = duration;
    _moveShift = moveShift;
}

void RewardPraiseUI::SetParts(const Parts& parts) {
    _parts = parts;
    Prepare();
}

void RewardPraiseUI::Prepare() {
    UITweens::Kill(_tween);
    if (!_parts.textMesh) return;
    Engine::Text& text = *_parts.textMesh;
    Engine::Transform& t = text.GetTransform();
    const glm::vec3 start = UITweens::LocalPositionOf(text.GetRectTransform());
    auto sequence = Engine::Tweens::Sequence();
    // Join runs the move alongside the fade; with the default shift a text placed at y 40 ends at
    // y 160. Without SetAutoKill(false) the tween would be gone after its first completion and
    // Show could not restart it. The links end it with the text object, whose transform the
    // lambdas hold by reference.
    sequence
        ->Append(
            UITweens::FadeGraphic(text, 0.0f, _animationDuration)->SetEase(Engine::Ease::InCubic))
        ->Join(Engine::Tweens::To<glm::vec3>([&t] { return t.LocalPosition(); },
                                             [&t](const glm::vec3& p) { t.SetLocalPosition(p); },
                                             start + _moveShift, _animationDuration)
                   ->SetLink(text.GetGameObject()))
        ->SetAutoKill(false)
        ->SetLink(text.GetGameObject());
    sequence->Pause();
    sequence->Complete();
    _tween = sequence;
}

void RewardPraiseUI::Show(const std::string& text) {
    if (!_parts.textMesh) return;
    _parts.textMesh->SetText(text);
    if (_tween) _tween->Restart();
}

void RewardPraiseUI::OnDestroy() {
    UITweens::Kill(_tween);
}

}  // namespace Zorbit
