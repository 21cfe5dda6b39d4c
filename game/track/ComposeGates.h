#pragma once
// ComposeGates: two gates side by side of which the runner can take only one: on Awake each is
// linked to the other, so using one voids the other (Gate::Activate). A missing side links
// nothing. A partner destroyed before the other gate is used is left alone (the link holds its
// alive token).

#include "engine/core/Component.h"

namespace Zorbit {

class Gate;

class ComposeGates : public Engine::Component {
public:
    // --- Set with the scene ---
    Gate* _right = nullptr;
    Gate* _left = nullptr;

protected:
    void Awake() override;
};

}  // namespace Zorbit
