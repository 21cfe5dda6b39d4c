#pragma once
// EvolveHeadService: an evolve gate the runner passes evolves every head of his crowd.
//
// Contract:
// - From Initialize to Dispose it handles every gate of currency Evolve the runner's trigger
//   reports: the gate is used first (Gate::Activate), then every crowd place's head, in place
//   order, evolves by the gate's IntValue (negative lowers; the head's model clamps), then
//   OnEvolved emits the gate's data. An empty crowd only uses the gate and emits.
// - The stored stages are never touched: a gate's effect lasts for this run's heads.
// - A place whose head was destroyed is skipped.

#include "engine/di/ILifetime.h"
#include "engine/rx/Observable.h"
#include "engine/rx/SerialDisposable.h"
#include "engine/rx/Subject.h"
#include "game/track/Gate.h"

namespace Zorbit {

class CharacterTrigger;
class CharcterService;
class PursueService;

class EvolveHeadService : public Engine::IInitializable, public Engine::IDisposableService {
public:
    EvolveHeadService(CharcterService& character, PursueService& pursue);
    ~EvolveHeadService() override;
    EvolveHeadService(const EvolveHeadService&) = delete;
    EvolveHeadService& operator=(const EvolveHeadService&) = delete;

    void Initialize() override;
    void Dispose() override;
    void GateTriggeredHandler(Gate& gate);

    Engine::Observable<Gate::Data> OnEvolved() const { return _onEvolved.AsObservable(); }

private:
    CharacterTrigger& _characterTrigger;
    PursueService& _pursue;
    Engine::SerialDisposable _triggerDisposable;
    Engine::Subject<Gate::Data> _onEvolved;
};

}  // namespace Zorbit
