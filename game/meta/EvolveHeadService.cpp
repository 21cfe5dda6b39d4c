/*
 * Evolves the heads of the crowd when the character passes a gate whose currency is Evolve.
 * Initialize subscribes to the character's gate trigger, and the handler activates the gate,
 * evolves the heads and then announces the gate's data. Dispose or the destructor ends the
 * subscription.
 */
#include "game/meta/EvolveHeadService.h"

#include "game/character/CharacterTrigger.h"
#include "game/character/CharcterService.h"
#include "game/character/RequiredPart.h"
#include "game/heads/Head.h"
#include "game/heads/PursueService.h"

namespace Zorbit {

EvolveHeadService::EvolveHeadService(CharcterService& character, PursueService& pursue)
    : _characterTrigger(
          RequiredPart(character.CharacterTrigger(), "EvolveHeadService", "CharacterTrigger")),
      _pursue(pursue) {}

EvolveHeadService::~EvolveHeadService() {
    // The subscription captures this object, so it must end before the object does.
    _triggerDisposable.Dispose();
}

void EvolveHeadService::Initialize() {
    _triggerDisposable.Set(_characterTrigger.Gate()
                               .OnTriggered()
                               .Where([](Gate* gate) {
                                   return gate->CurrentData().Currency == Gate::Currency::Evolve;
                               })
                               .Subscribe([this](Gate* gate) { GateTriggeredHandler(*gate); }));
}

void EvolveHeadService::Dispose() {
    _triggerDisposable.Dispose();
}

void EvolveHeadService::GateTriggeredHandler(Gate& gate) {
    // A copy, so the heads and the subscribers get the value the gate had before it was activated.
    const Gate::Data data = gate.CurrentData();
    gate.Activate();
    // A head's evolution may change the crowd (a merge in flight); walk a copy of the places.
    const auto places = _pursue.Places();
    for (const auto& place : places) {
        // A place may be null or hold no head; both are skipped.
        if (Head* head = place ? place->Head() : nullptr) head->Evolve(data.IntValue());
    }
    // Sent after the loop, so subscribers hear of it once per gate and not once per head.
    _onEvolved.OnNext(data);
}

}  // namespace Zorbit
