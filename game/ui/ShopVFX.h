#pragma once
// ShopVFX: the shop room's effects; PlayPoof plays the poof that greets a newly shown head
// (nothing without one).

#include "engine/core/Component.h"

namespace Engine {
class ParticleSystem;
}

namespace Zorbit {

class ShopVFX : public Engine::Component {
public:
    void SetPoofEffect(Engine::ParticleSystem* effect) { _poofEffect = effect; }
    Engine::ParticleSystem* PoofEffect() const { return _poofEffect; }
    void PlayPoof();

private:
    Engine::ParticleSystem* _poofEffect = nullptr;
};

}  // namespace Zorbit
