#pragma once
// WaterGunsService: sets the runner's water gun up for a level and picks the gun model that
// matches the jet's strength.
//
// Contract:
// - Setup(settings): GunsStorage() becomes null first, so that the set-up's own factor changes
//   pick no gun one by one; then the shoot line takes the traits in this order: distance,
//   density, angle, rate, colours (the first ones the line holds; surplus colours of the
//   settings are left out); the shooter's water becomes clean; then GunsStorage() :=
//   settings.Storage and UpdateGun().
// - UpdateGun(): cost = RateFactor + DistanceFactor + base angle factor (0..3); the view shows
//   a new model of GunsStorage().GetDataFor(cost). Nothing happens without a storage or a view.
// - From Awake on, every change of the total rate, the total distance or the base angle
//   factor calls UpdateGun() while GunsStorage() is set: a gate or an upgrade that changes a
//   factor swaps the model (a gate that only sets the factor it already has swaps it too).
// - Construct takes the boost service and the upgrade service from the container (either may
//   be missing there): each boost spins the gun (AnimateBoost(data.IsPositive())), each bought
//   upgrade spins it forwards (AnimateBoost(true)). A boost that changes no factor (new water)
//   therefore spins the model it already shows.
// - HideGun() / ShowGun() hide and show the view.
// - CurrentGun() is the model the view shows (null before the first gun and without a view).
// Set the fields before the service wakes (build the object inactive, or in a template).

#include "engine/core/Component.h"
#include "engine/di/IInjectable.h"
#include "engine/rx/CompositeDisposable.h"
#include "game/level/Level.h"

namespace Engine {
class Transform;
}

namespace Zorbit {

class BoostWaterJetService;
class CharacterShooter;
class LevelGunsStorage;
class ShootLine;
class UpgradePlayerService;
class WaterGunView;

class WaterGunsService : public Engine::Component, public Engine::IInjectable {
public:
    // --- Set with the scene ---
    ShootLine* _waterShooter = nullptr;
    CharacterShooter* _shooter = nullptr;
    WaterGunView* _gunView = nullptr;
    // --- Set by Construct (or by hand before Awake) ---
    BoostWaterJetService* _boostWaterJet = nullptr;
    UpgradePlayerService* _upgradeService = nullptr;

    void Construct(Engine::DiContainer& container) override;

    void Setup(const Level::GunsSettingsData& settings);
    void UpdateGun();
    void HideGun();
    void ShowGun();

    const LevelGunsStorage* GunsStorage() const { return _gunsStorage; }
    WaterGunView* GunView() const { return _gunView; }
    Engine::Transform* CurrentGun() const;
    // The settings of the last Setup.
    const Level::GunsSettingsData& Settings() const { return _settings; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SubscribeFactors();
    void SubscribeBoosts();

    Level::GunsSettingsData _settings;
    const LevelGunsStorage* _gunsStorage = nullptr;
    Engine::CompositeDisposable _factorSubscriptions;
    Engine::CompositeDisposable _boostSubscriptions;
};

}  // namespace Zorbit
