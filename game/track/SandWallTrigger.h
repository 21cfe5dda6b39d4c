#pragma once
// SandWallTrigger: the blocking volume of one sand-wall segment (or of an advert flask). The
// runner's trigger reports it while its object is active: Hide() deactivates the object, so the
// volume stops blocking at once; Show() activates it again.
//
// The volume's collider sits on this object, on the default layer where the runner's trigger
// body meets it and the water rays never stop at it.

#include "engine/core/Component.h"

namespace Zorbit {

class SandWallTrigger : public Engine::Component {
public:
    void Show();
    void Hide();
};

}  // namespace Zorbit
