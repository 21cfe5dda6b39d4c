#pragma once
// EvolveGateView: the look of a gate that evolves the crowd: a field across the frame and a
// set of arrows that jump when the gate is used.
//
// Contract:
// - UpdateView does nothing (the template gives the gate its sign and label).
// - Activate() hides _gateField and plays the arrows' jump: local height to _arrowsForce over a
//   quarter of _arrowsDuration (the tween's default ease), then back to 0 over the other three
//   quarters with an out-bounce. The jump is killed when the view's object is destroyed.
// - Deactivate() does nothing.

#include "engine/tween/Sequence.h"
#include "game/track/BaseGateView.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Zorbit {

class EvolveGateView : public BaseGateView {
public:
    // --- Set with the scene ---
    Engine::GameObject* _gateField = nullptr;
    Engine::Transform* _arrows = nullptr;
    float _arrowsForce = 0.6f;     // local height of the jump
    float _arrowsDuration = 0.8f;  // seconds

    void Activate() override;
    // The running jump, if any (null before the first Activate).
    const Engine::SequencePtr& ArrowsJump() const { return _jump; }

private:
    Engine::SequencePtr _jump;
};

}  // namespace Zorbit
