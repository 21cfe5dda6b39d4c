#pragma once
// ShootLine: the fan of rays ahead of the runner's gun that finds what the water jet reaches,
// and the jet's strength: four base factors in 0..1 (distance, angle, density, rate), the two
// jet colours, and the runner's upgrade bonuses added to distance and rate.
//
// Contract:
// - Editor values (public fields) are read when used; set them with the scene, before the first
//   read of a derived factor. Each pair runs from its x at interpolation parameter 0 to its y
//   at 1, the parameter clamped to 0..1.
// - SetDistance / SetAngle / SetDensity / SetRate store clamp01(f) and notify even when the
//   value is unchanged.
// - DistanceFactor() = clamp01(base distance + upgrade Distance bonus), RateFactor() likewise
//   with the Rate bonus; both follow either input. CurrentDistance() = lerp over
//   _minMaxDistance at DistanceFactor, CurrentAngle() over _minMaxAngle at the base angle
//   factor, CurrentCooldown() over _minMaxCooldown at 1 - RateFactor (a full rate gives x).
//   Each is made on its first read and kept; it notifies on change only.
// - The bonuses come from the UpgradePlayerService that Construct finds in the container; a
//   container without one (or no injection at all) leaves both bonuses at 0.
// - GetPoints(): the fan's _raycastLinesCount segments from the start point, left edge (-A/2
//   about the start point's own up axis) to right edge (+A/2), each CurrentDistance long.
// - GetShootables(): casts every segment in fan order against _layerMask, triggers included;
//   only the first collider along a segment counts, so a nearer masked collider hides what is
//   behind it. A hit object that carries a WaterShootable is listed once, with the hit of the
//   first ray that reached it. The same list is returned every time and refilled by the next
//   search (MinHitDistance searches too): read it at once.
// - MinHitDistance(): runs the search and gives the smallest hit distance from the start point
//   among the listed targets; the largest float when there is none.
// - SetColor(colors): colour i takes colors[i] for every given entry; the others keep theirs.
//   More colours than the line holds is a programming error: std::invalid_argument.
// The jet's particles (WaterJertView), the hose's bulges (Hose) and the gun model
// (WaterGunsService) follow these values.

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/di/IInjectable.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/ReadOnlyReactiveProperty.h"

namespace Engine {
class Transform;
}

namespace Zorbit {

class WaterShootable;

class ShootLine : public Engine::Component, public Engine::IInjectable {
public:
    static constexpr int kJetColorCount = 2;

    // A target of the fan and the hit of the first ray that reached it.
    using ShootTarget = std::pair<WaterShootable*, Engine::RaycastHit>;
    // One ray of the fan: (start, end) in world space.
    using Segment = std::pair<glm::vec3, glm::vec3>;

    ShootLine();

    // --- Set with the scene ---
    // The origin of every ray; its rotation is the centre of the fan.
    Engine::Transform* _startPoint = nullptr;
    std::uint32_t _layerMask = Engine::LayerMask::kEverything;
    // At least 2.
    int _raycastLinesCount = 7;
    glm::vec2 _minMaxDistance{4.0f, 14.0f};   // metres
    glm::vec2 _minMaxAngle{10.0f, 40.0f};     // degrees
    glm::vec2 _minMaxCooldown{0.08f, 0.35f};  // seconds

    void Construct(Engine::DiContainer& container) override;

    void SetDistance(float f) { _distanceFactor.SetValue(Clamp(f)); }
    void SetAngle(float f) { _angleFactor.SetValue(Clamp(f)); }
    void SetDensity(float f) { _densityFactor.SetValue(Clamp(f)); }
    void SetRate(float f) { _rateFactor.SetValue(Clamp(f)); }
    void SetColor(const std::vector<glm::vec4>& colors);
    void EnableShooting(bool isEnable) { _shooting.SetValue(isEnable); }

    const Engine::ReactiveProperty<bool>& Shooting() const { return _shooting; }
    const Engine::ReadOnlyReactiveProperty<float>& DistanceFactor() const;
    const Engine::ReadOnlyReactiveProperty<float>& RateFactor() const;
    const Engine::ReadOnlyReactiveProperty<float>& CurrentDistance() const;
    const Engine::ReadOnlyReactiveProperty<float>& CurrentAngle() const;
    const Engine::ReadOnlyReactiveProperty<float>& CurrentCooldown() const;
    // The base factors without bonus.
    const Engine::ReactiveProperty<float>& AngleFactor() const { return _angleFactor; }
    const Engine::ReactiveProperty<float>& DensityFactor() const { return _densityFactor; }
    const Engine::ReactiveProperty<float>& __DebugDistanceFactor() const { return _distanceFactor; }
    const Engine::ReactiveProperty<float>& __DebugRateFactor() const { return _rateFactor; }
    const std::array<Engine::ReactiveProperty<glm::vec4>, kJetColorCount>& JetColors() const {
        return _jetColors;
    }

    std::vector<Segment> GetPoints() const;
    const std::vector<ShootTarget>& GetShootables();
    float MinHitDistance();

private:
    using Derived = std::unique_ptr<Engine::ReadOnlyReactiveProperty<float>>;

    static float Clamp(float f);
    template <class Visit>
    void ForEachSegment(Visit&& visit) const;

    Engine::ReactiveProperty<float> _distanceFactor{0.3f};
    Engine::ReactiveProperty<float> _angleFactor{0.3f};
    Engine::ReactiveProperty<float> _densityFactor{0.5f};
    Engine::ReactiveProperty<float> _rateFactor{0.3f};
    std::array<Engine::ReactiveProperty<glm::vec4>, kJetColorCount> _jetColors;
    Engine::ReactiveProperty<bool> _shooting{false};
    // The upgrade service's bonuses as last heard; 0 without the service.
    Engine::ReactiveProperty<float> _distanceBonus{0.0f};
    Engine::ReactiveProperty<float> _rateBonus{0.0f};

    std::vector<ShootTarget> _shootables;
    mutable Derived _distanceTotal;
    mutable Derived _rateTotal;
    mutable Derived _currentDistance;
    mutable Derived _currentAngle;
    mutable Derived _currentCooldown;
    // Last: the bonus subscriptions end before the properties they write.
    Engine::CompositeDisposable _upgradeSubscriptions;
};

}  // namespace Zorbit
