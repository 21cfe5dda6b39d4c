/*
 * Runs actions by trigger name and counts the calls, keeping bindings and counts in separate maps
 * so that unbound triggers are counted too.
 */
#include "game/track/TweenAnimator.h"

#include <utility>

#include "engine/core/GameObject.h"

namespace Zorbit {

void TweenAnimator::Bind(std::string trigger, Action action) {
    _actions[std::move(trigger)] = std::move(action);
}

bool TweenAnimator::SetTrigger(const std::string& trigger) {
    ++_fired[trigger];
    auto found = _actions.find(trigger);
    if (found == _actions.end() || !found->second) return false;
    // An action may return null; it still ran, so the result stays true.
    if (Engine::TweenPtr tween = found->second(GetGameObject())) tween->SetLink(GetGameObject());
    return true;
}

int TweenAnimator::TriggerCount(const std::string& trigger) const {
    auto found = _fired.find(trigger);
    return found == _fired.end() ? 0 : found->second;
}

}  // namespace Zorbit
