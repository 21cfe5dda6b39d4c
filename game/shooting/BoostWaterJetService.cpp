/*
 * Listens to the runner's gate stream and turns each boost gate into a change of the shoot line or
 * shooter. Initialize opens the subscription, the filter drops other currencies, and
 * GateTriggeredHandler uses up the gate, applies its value and then announces it. Subscribers to
 * OnBoosted therefore see the boost already applied.
 */
#include "game/shooting/BoostWaterJetService.h"

#include "game/character/CharacterTrigger.h"
#include "game/character/CharcterService.h"
#include "game/character/RequiredPart.h"
#include "game/shooting/CharacterShooter.h"
#include "game/shooting/ShootLine.h"

namespace Zorbit {

namespace {

constexpr const char* kService = "BoostWaterJetService";

}  // namespace

BoostWaterJetService::BoostWaterJetService(CharcterService& character)
    : _characterTrigger(RequiredPart(character.CharacterTrigger(), kService, "CharacterTrigger")),
      _shootLine(RequiredPart(character.ShootLine(), kService, "ShootLine")),
      _characterShooter(RequiredPart(character.Shooter(), kService, "CharacterShooter")) {}

BoostWaterJetService::~BoostWaterJetService() {
    _triggerDiposable.Dispose();
}

bool BoostWaterJetService::IsBoost(Gate::Currency currency) {
    switch (currency) {
        case Gate::Currency::BoostDistance:
        case Gate::Currency::BoostAngle:
        case Gate::Currency::BoostRate:
        case Gate::Currency::ChangeWaterJet: return true;
        case Gate::Currency::Evolve: return false;
    }
    // Reached only by a value that matches no enumerator; such a gate is not taken as a boost.
    return false;
}

void BoostWaterJetService::Initialize() {
    // The serial slot holds one subscription, so calling Initialize again replaces the old one and
    // a gate is not applied twice.
    _triggerDiposable.Set(
        _characterTrigger.Gate()
            .OnTriggered()
            .Where([](Gate* gate) { return IsBoost(gate->CurrentData().Currency); })
            .Subscribe([this](Gate* gate) { GateTriggeredHandler(*gate); }));
}

void BoostWaterJetService::Dispose() {
    _triggerDiposable.Dispose();
}

void BoostWaterJetService::GateTriggeredHandler(Gate& gate) {
    // Copied before Activate, so the boost and the emitted data use the gate's values as they
    // stood when it was hit.
    const Gate::Data data = gate.CurrentData();
    gate.Activate();
    switch (data.Currency) {
        case Gate::Currency::BoostDistance:
            // Adds to the current total: a factor of 0.5 and a Value of 0.2 pass 0.7 to the
            // setter.
            _shootLine.SetDistance(_shootLine.DistanceFactor().Value() + data.Value);
            break;
        case Gate::Currency::BoostAngle:
            _shootLine.SetAngle(_shootLine.AngleFactor().Value() + data.Value);
            break;
        case Gate::Currency::BoostRate:
            _shootLine.SetRate(_shootLine.RateFactor().Value() + data.Value);
            break;
        case Gate::Currency::ChangeWaterJet:
            _shootLine.SetColor(data.JetColors);
            // The flag is the inverse of IsBest, so a best gate turns the dirty jet off and any
            // other turns it on.
            _characterShooter.SetIsPoopJet(!data.IsBest);
            break;
        // Returns rather than breaks, so OnBoosted stays silent for a gate that boosted nothing.
        case Gate::Currency::Evolve: return;
    }
    _onBoosted.OnNext(data);
}

}  // namespace Zorbit
