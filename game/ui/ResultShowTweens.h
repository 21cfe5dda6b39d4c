#pragma once
// ResultShowTweens: the two shapes every part of the result screen's show sequence takes. A part
// that does not apply to this showing is deactivated and hands back an empty sequence, which
// completes on its first step, so the screen can place every part unconditionally.

#include "engine/tween/Tween.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Zorbit::ResultShowTweens {

// An empty sequence: no time in the show sequence.
Engine::TweenPtr Nothing();
// Puts `transform` at scale 0 and returns its scale to 1 over `duration`, linked to its object.
Engine::TweenPtr ScaleIn(Engine::Transform& transform, float duration);
// Activates `object` when `active`, then ScaleIn over `duration`; else deactivates it and
// returns Nothing().
Engine::TweenPtr ScaleInIf(Engine::GameObject& object, bool active, float duration);

}  // namespace Zorbit::ResultShowTweens
