#pragma once
// Gate: a gate on the track. The runner's trigger reports an active gate's contact; an
// inactive one passes the contact on. The gate's data and views arrive with the gates.

#include "engine/core/Component.h"

namespace Zorbit {

class Gate : public Engine::Component {
public:
    bool IsActive() const { return _isActive; }
    void Activate() { _isActive = true; }
    void Deactivate() { _isActive = false; }

private:
    bool _isActive = true;
};

}  // namespace Zorbit
