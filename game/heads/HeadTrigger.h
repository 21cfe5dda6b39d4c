#pragma once
// HeadTrigger: the part of a thirsty head that the runner's trigger body meets (a trigger
// collider on the same object); touching it ends the run unless the runner is immortal.
//
// Contract:
// - Show() activates its object and so its collider; Hide() deactivates them. The head hides
//   it at start-up and shows it only while it waits for water.
// - Head() is the Head on the nearest ancestor (this object first), found whether or not the
//   objects are active; null when there is none.

#include "engine/core/Component.h"

namespace Zorbit {

class Head;

class HeadTrigger : public Engine::Component {
public:
    Zorbit::Head* Head() const;
    void Show();
    void Hide();
};

}  // namespace Zorbit
