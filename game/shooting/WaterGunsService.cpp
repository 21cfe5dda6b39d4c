/*
 * Feeds a level's gun traits into the shoot line and swaps the shown model by the summed jet
 * factors. Setup stores the traits and the storage, factor changes lead to UpdateGun, and boosts
 * or upgrades only spin the view. A null storage pointer is the switch that keeps factor changes
 * from picking a model.
 */
#include "game/shooting/WaterGunsService.h"

#include <algorithm>
#include <cstddef>

#include "engine/di/DiContainer.h"
#include "engine/rx/Observable.h"
#include "game/level/LevelGunsStorage.h"
#include "game/meta/UpgradePlayerService.h"
#include "game/shooting/BoostWaterJetService.h"
#include "game/shooting/CharacterShooter.h"
#include "game/shooting/ShootLine.h"
#include "game/shooting/WaterGunView.h"

namespace Zorbit {

void WaterGunsService::Construct(Engine::DiContainer& container) {
    // Both pointers are overwritten here, so services set by hand do not survive a Construct call.
    _boostWaterJet = container.TryResolve<BoostWaterJetService>();
    _upgradeService = container.TryResolve<UpgradePlayerService>();
    SubscribeBoosts();
}

void WaterGunsService::Awake() {
    SubscribeFactors();
    SubscribeBoosts();
}

void WaterGunsService::OnDestroy() {
    _factorSubscriptions.Dispose();
    _boostSubscriptions.Dispose();
}

void WaterGunsService::SubscribeFactors() {
    // Clearing first keeps a repeated call from stacking handlers, which would build a model
    // several times per change.
    _factorSubscriptions.Clear();
    if (!_waterShooter) return;
    const ShootLine& line = *_waterShooter;
    Engine::Observable<float> changes =
        line.RateFactor().Merge(line.DistanceFactor(), line.AngleFactor());
    _factorSubscriptions.Add(changes.Subscribe([this] {
        if (_gunsStorage) UpdateGun();
    }));
}

void WaterGunsService::SubscribeBoosts() {
    // Construct and Awake both end up here, in either order; without the clear, one boost would
    // start the spin twice.
    _boostSubscriptions.Clear();
    if (_boostWaterJet) {
        _boostSubscriptions.Add(
            _boostWaterJet->OnBoosted().Subscribe([this](const Gate::Data& data) {
                if (_gunView) _gunView->AnimateBoost(data.IsPositive());
            }));
    }
    if (_upgradeService) {
        _boostSubscriptions.Add(_upgradeService->OnUpdated().Subscribe([this] {
            if (_gunView) _gunView->AnimateBoost(true);
        }));
    }
}

void WaterGunsService::Setup(const Level::GunsSettingsData& settings) {
    _settings = settings;
    _gunsStorage = nullptr;
    const Level::GunsSettingsData::GunTraits& traits = settings.Traits;
    if (_waterShooter) {
        _waterShooter->SetDistance(traits.Distance);
        _waterShooter->SetDensity(traits.Density);
        _waterShooter->SetAngle(traits.Angle);
        _waterShooter->SetRate(traits.Rate);
        // SetColor throws on more colours than the line holds, so three given colours are cut to
        // the first two and an empty list passes none.
        const std::size_t count =
            std::min(traits.Colors.size(), static_cast<std::size_t>(ShootLine::kJetColorCount));
        _waterShooter->SetColor({traits.Colors.begin(), traits.Colors.begin() + count});
    }
    if (_shooter) _shooter->SetIsPoopJet(false);
    // Only the pointer is kept, so the storage must outlive its use here, until the next Setup
    // replaces it.
    _gunsStorage = settings.Storage;
    UpdateGun();
}

void WaterGunsService::UpdateGun() {
    if (!_gunsStorage || !_gunView || !_waterShooter) return;
    // Rate and distance count with their upgrade bonus, each clamped to 1, while the angle has
    // none: base rate 0.9 with bonus 0.3 counts as 1, so distance 0.5 and angle 0.4 make 1.9.
    const float cost = _waterShooter->RateFactor().Value() +
                       _waterShooter->DistanceFactor().Value() +
                       _waterShooter->AngleFactor().Value();
    const LevelGunsStorage::GunData gun = _gunsStorage->GetDataFor(cost);
    // An entry without a template leaves the present model in place.
    if (gun.GunTemplate) _gunView->ChangeGun(*gun.GunTemplate);
}

void WaterGunsService::HideGun() {
    if (_gunView) _gunView->Hide();
}

void WaterGunsService::ShowGun() {
    if (_gunView) _gunView->Show();
}

Engine::Transform* WaterGunsService::CurrentGun() const {
    return _gunView ? _gunView->CurrentGun() : nullptr;
}

}  // namespace Zorbit
