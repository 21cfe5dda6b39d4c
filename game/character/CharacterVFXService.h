#pragma once
// CharacterVFXService: particle feedback on the runner when his jet is boosted by a gate (the
// positive or negative burst, by the gate's sign) or an upgrade is bought (positive).
//
// Contract: it listens from its Construct (the container hands it the boost and upgrade
// services; either may be missing) until it is destroyed. A missing particle system plays
// nothing.

#include "engine/core/Component.h"
#include "engine/di/IInjectable.h"
#include "engine/rx/CompositeDisposable.h"

namespace Engine {
class ParticleSystem;
}

namespace Zorbit {

class CharacterVFXService : public Engine::Component, public Engine::IInjectable {
public:
    // Set with the scene.
    Engine::ParticleSystem* _positiveVFX = nullptr;
    Engine::ParticleSystem* _negativeVFX = nullptr;

    void Construct(Engine::DiContainer& container) override;

protected:
    void OnDestroy() override { _subscriptions.Dispose(); }

private:
    static void Play(Engine::ParticleSystem* vfx);

    Engine::CompositeDisposable _subscriptions;
};

// The two bursts under `parent` (a ring of sparks round the runner's feet: blue-green for a
// good gate, red for a bad one), set on `service`.
void BuildCharacterVFX(CharacterVFXService& service, Engine::GameObject& parent);

}  // namespace Zorbit
