#pragma once
// TweenAnimator: the animator of a track object (a chest's lid, an obstacle's fall), whose
// triggers play tweens made in code instead of animation clips.
//
// Contract:
// - SetTrigger(name) runs the action bound to `name` at once and returns whether one was bound;
//   an unbound name does nothing. Every call counts in TriggerCount, bound or not, so a caller
//   can be checked for having fired the trigger.
// - The tween an action returns is linked to the animator's object: destroying the object kills
//   it. An action is bound once; binding the same name again replaces it.

#include <functional>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace Zorbit {

class TweenAnimator : public Engine::Component {
public:
    using Action = std::function<Engine::TweenPtr(Engine::GameObject& animated)>;

    void Bind(std::string trigger, Action action);
    bool SetTrigger(const std::string& trigger);
    int TriggerCount(const std::string& trigger) const;

private:
    std::map<std::string, Action, std::less<>> _actions;
    std::map<std::string, int, std::less<>> _fired;
};

}  // namespace Zorbit
