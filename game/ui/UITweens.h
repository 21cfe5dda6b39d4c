#pragma once
// UITweens: the few tweens every screen of the game uses, on top of engine/tween. Each is linked
// to the object of what it animates (destroying that object kills the tween without touching it
// again) and, like every tween, reads its from-value at its first step.

#include <memory>

#include <glm/vec4.hpp>

#include "engine/tween/Tween.h"
#include "engine/tween/ValueTween.h"

namespace Engine {
class CanvasGroup;
class Graphic;
class RectTransform;
class Transform;
}  // namespace Engine

namespace Zorbit::UITweens {

using FloatTween = std::shared_ptr<Engine::ValueTween<float>>;
using ColorTween = std::shared_ptr<Engine::ValueTween<glm::vec4>>;
using Vec3Tween = std::shared_ptr<Engine::ValueTween<glm::vec3>>;

// The group's alpha to `alpha`.
FloatTween FadeGroup(Engine::CanvasGroup& group, float alpha, float duration);
// The graphic's colour alpha to `alpha` (the colour's other channels stay).
FloatTween FadeGraphic(Engine::Graphic& graphic, float alpha, float duration);
// The graphic's whole colour to `color`.
ColorTween ColorTo(Engine::Graphic& graphic, const glm::vec4& color, float duration);
// Moves `transform` (local position) to where the placeholder `place` sits. Both must share a
// parent; the placeholder's position is taken now, laid out for the current screen.
Vec3Tween LocalMoveTo(Engine::Transform& transform, const Engine::RectTransform& place,
                      float duration);
// As LocalMoveTo, but the placeholder's position is read again at every step (the start is
// read at the first step), so the move lands on it even when a layout moves it meanwhile: a
// HUD slide started before the safe-area fit of the HUD's parent still ends on its place.
FloatTween LocalMoveToPlace(Engine::Transform& transform, const Engine::RectTransform& place,
                            float duration);
// The local position a laid-out rect has now (its pivot in the parent's space).
glm::vec3 LocalPositionOf(const Engine::RectTransform& rect);

// Kills a held tween (completing it first when `complete`) and forgets it; null is fine.
template <class T>
void Kill(std::shared_ptr<T>& tween, bool complete = false) {
    if (tween) tween->Kill(complete);
    tween.reset();
}

}  // namespace Zorbit::UITweens
