#pragma once
// BaseGateView: how a gate looks and what its looks do when it is used or voided. The base
// does nothing in any of its three operations, so a gate may wear it as "no look change".
//
// Contract (called by Gate only):
// - UpdateView(data): once, from the gate's Awake, with the gate's data.
// - Activate(): the gate was used (the runner passed it).
// - Deactivate(): the gate was voided (its pair partner was used) or switched off.

#include <memory>

#include "engine/core/Component.h"
#include "game/track/Gate.h"

namespace Engine {
class GameObject;
class Material;
class MeshRenderer;
}  // namespace Engine

namespace Zorbit {

class BaseGateView : public Engine::Component {
public:
    virtual void UpdateView(const Gate::Data& data) { (void)data; }
    virtual void Activate() {}
    virtual void Deactivate() {}

protected:
    // The sign look shared by the labelled views: the plane renderer's shared material becomes
    // `positive` for a positive gate, else `negative`; `highlight` is active exactly on the best
    // gate. Missing parts are skipped.
    static void ShowSign(const Gate::Data& data, Engine::MeshRenderer* plane,
                         const std::shared_ptr<Engine::Material>& positive,
                         const std::shared_ptr<Engine::Material>& negative,
                         Engine::GameObject* highlight);
};

}  // namespace Zorbit
