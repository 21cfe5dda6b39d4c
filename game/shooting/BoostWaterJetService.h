#pragma once
// BoostWaterJetService: applies the runner's boost gates to his water jet: the shoot line's
// distance, angle and rate factors, its jet colours and whether the water is dirty.
//
// Contract:
// - Initialize() subscribes to the runner trigger's gate stream for the currencies
//   BoostDistance, BoostAngle, BoostRate and ChangeWaterJet; Evolve gates never reach it.
//   Dispose() (and destruction) ends that subscription.
// - GateTriggeredHandler(gate): gate.Activate() first (the gate and its pair partner are used
//   up), then by currency:
//     BoostDistance   SetDistance(DistanceFactor total, upgrade bonus included, + Value)
//     BoostAngle      SetAngle(base angle factor + Value)
//     BoostRate       SetRate(RateFactor total, upgrade bonus included, + Value)
//     ChangeWaterJet  SetColor(JetColors), then the shooter's IsPoopJet := !IsBest
//   The setters clamp to 0..1, so a distance or rate gate also writes the bonus into the base:
//   the total afterwards is clamp01(clamp01(old total + Value) + bonus). Then OnBoosted emits
//   the gate's data. An Evolve gate handed in by hand is used up and changes nothing else.
// - Boosts last until the next gun set-up loads the level's gun settings again.
// The runner's trigger, shoot line and shooter are taken from CharcterService when the service
// is made: a missing one is a set-up error (std::logic_error).

#include "engine/di/ILifetime.h"
#include "engine/rx/Observable.h"
#include "engine/rx/SerialDisposable.h"
#include "engine/rx/Subject.h"
#include "game/track/Gate.h"

namespace Zorbit {

class CharacterShooter;
class CharacterTrigger;
class CharcterService;
class ShootLine;

class BoostWaterJetService : public Engine::IInitializable, public Engine::IDisposableService {
public:
    explicit BoostWaterJetService(CharcterService& character);
    ~BoostWaterJetService() override;
    BoostWaterJetService(const BoostWaterJetService&) = delete;
    BoostWaterJetService& operator=(const BoostWaterJetService&) = delete;

    void Initialize() override;
    void Dispose() override;

    void GateTriggeredHandler(Gate& gate);
    Engine::Observable<Gate::Data> OnBoosted() const { return _onBoosted.AsObservable(); }

    // Whether the boost service takes gates of this currency (1 to 4).
    static bool IsBoost(Gate::Currency currency);

private:
    CharacterTrigger& _characterTrigger;
    ShootLine& _shootLine;
    CharacterShooter& _characterShooter;
    Engine::SerialDisposable _triggerDiposable;
    Engine::Subject<Gate::Data> _onBoosted;
};

}  // namespace Zorbit
