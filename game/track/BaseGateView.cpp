/*
 * Turns a gate's sign into a choice between two plane materials and its best mark into a highlight
 * switched on or off, each part optional by itself.
 */
#include "game/track/BaseGateView.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace Zorbit {

void BaseGateView::ShowSign(const Gate::Data& data, Engine::MeshRenderer* plane,
                            const std::shared_ptr<Engine::Material>& positive,
                            const std::shared_ptr<Engine::Material>& negative,
                            Engine::GameObject* highlight) {
    if (plane) plane->SetSharedMaterial(data.IsPositive() ? positive : negative);
    if (highlight) highlight->SetActive(data.IsBest);
}

}  // namespace Zorbit
