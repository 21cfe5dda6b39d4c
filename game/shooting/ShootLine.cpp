/*
 * Casts a fan of rays from the start point and reports which water targets they hit. Designer
 * factors and upgrade bonuses are added and clamped into total factors, which are mapped onto the
 * distance and cooldown ranges; the angle uses its own factor without a bonus. ForEachSegment
 * turns the current values into line segments, and both GetPoints and GetShootables go through it,
 * so the listed lines and the tested lines agree.
 */
#include "game/shooting/ShootLine.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/meta/UpgradePlayerService.h"
#include "game/shooting/WaterShootable.h"

namespace Zorbit {

namespace {

const glm::vec3 kUp{0.0f, 1.0f, 0.0f};

// A designer pair evaluated at t (clamped): x at 0, y at 1.
float Evaluate(const glm::vec2& range, float t) {
    return Engine::Mathf::Lerp(range.x, range.y, t);
}

// Wraps a stream in a property that remembers its latest value, so callers can read it at any time
// or subscribe.
std::unique_ptr<Engine::ReadOnlyReactiveProperty<float>> Follow(
    const Engine::Observable<float>& source) {
    return std::make_unique<Engine::ReadOnlyReactiveProperty<float>>(source);
}

}  // namespace

ShootLine::ShootLine() {
    _jetColors[0].SetValue({0.35f, 0.75f, 1.0f, 1.0f});
    _jetColors[1].SetValue({0.85f, 0.95f, 1.0f, 1.0f});
}

void ShootLine::Construct(Engine::DiContainer& container) {
    // Dropping earlier subscriptions first means a repeated call does not feed the bonuses twice.
    // Without an upgrade service the bonuses keep the values they have.
    _upgradeSubscriptions.Clear();
    UpgradePlayerService* upgrades = container.TryResolve<UpgradePlayerService>();
    if (!upgrades) return;
    _upgradeSubscriptions.Add(
        upgrades->Distance().Subscribe([this](float bonus) { _distanceBonus.SetValue(bonus); }));
    _upgradeSubscriptions.Add(
        upgrades->Rate().Subscribe([this](float bonus) { _rateBonus.SetValue(bonus); }));
}

float ShootLine::Clamp(float f) {
    return Engine::Mathf::Clamp01(f);
}

void ShootLine::SetColor(const std::vector<glm::vec4>& colors) {
    // Checked before anything is written, so a list that is too long changes no colour. A shorter
    // list leaves the remaining colours as they were.
    if (colors.size() > _jetColors.size()) {
        throw std::invalid_argument("ShootLine::SetColor: " + std::to_string(colors.size()) +
                                    " colours for " + std::to_string(_jetColors.size()) +
                                    " jet colours");
    }
    for (std::size_t i = 0; i < colors.size(); ++i) _jetColors[i].SetValue(colors[i]);
}

// Created on first use and then kept, as are the other derived properties, so each caller shares
// one instance.
const Engine::ReadOnlyReactiveProperty<float>& ShootLine::DistanceFactor() const {
    if (!_distanceTotal) {
        // Merge fires when either input changes but passes on only that one, so the lambda ignores
        // its argument and reads both. A factor of 0.7 with a bonus of 0.5 is clamped to 1.
        _distanceTotal = Follow(_distanceFactor.Merge(_distanceBonus).Select([this](float) {
            return Clamp(_distanceFactor.Value() + _distanceBonus.Value());
        }));
    }
    return *_distanceTotal;
}

const Engine::ReadOnlyReactiveProperty<float>& ShootLine::RateFactor() const {
    if (!_rateTotal) {
        _rateTotal = Follow(_rateFactor.Merge(_rateBonus).Select([this](float) {
            return Clamp(_rateFactor.Value() + _rateBonus.Value());
        }));
    }
    return *_rateTotal;
}

const Engine::ReadOnlyReactiveProperty<float>& ShootLine::CurrentDistance() const {
    if (!_currentDistance) {
        _currentDistance = Follow(
            DistanceFactor().Select([this](float f) { return Evaluate(_minMaxDistance, f); }));
    }
    return *_currentDistance;
}

const Engine::ReadOnlyReactiveProperty<float>& ShootLine::CurrentAngle() const {
    if (!_currentAngle) {
        _currentAngle =
            Follow(_angleFactor.Select([this](float f) { return Evaluate(_minMaxAngle, f); }));
    }
    return *_currentAngle;
}

const Engine::ReadOnlyReactiveProperty<float>& ShootLine::CurrentCooldown() const {
    if (!_currentCooldown) {
        // The factor is inverted because a higher rate means a shorter wait. With a range of 0.1
        // to 0.5, a factor of 0.75 is evaluated at 0.25 and gives 0.2.
        _currentCooldown = Follow(
            RateFactor().Select([this](float f) { return Evaluate(_minMaxCooldown, 1.0f - f); }));
    }
    return *_currentCooldown;
}

// Calls visit(start, end) once per ray, sweeping from minus half the angle upwards. Without a
// start point it visits nothing, so the callers return empty lists.
template <class Visit>
void ShootLine::ForEachSegment(Visit&& visit) const {
    if (!_startPoint) return;
    const int count = _raycastLinesCount;
    const float angle = CurrentAngle().Value();
    const glm::vec3 reach{0.0f, 0.0f, CurrentDistance().Value()};
    const glm::vec3 start = _startPoint->Position();
    // Turning on the right keeps every ray about the start point's own up axis.
    glm::quat rotation = _startPoint->Rotation() * Engine::Quaternion::AngleAxis(-angle / 2, kUp);
    // Rays outnumber the gaps between them by one: 30 degrees with 4 rays gives steps of 10, at
    // -15, -5, 5 and 15. The check avoids dividing by zero for a single ray.
    const float stepAngle = count > 1 ? angle / static_cast<float>(count - 1) : 0.0f;
    const glm::quat step = Engine::Quaternion::AngleAxis(stepAngle, kUp);
    for (int i = 0; i < count; ++i) {
        visit(start, start + rotation * reach);
        rotation = rotation * step;
    }
}

std::vector<ShootLine::Segment> ShootLine::GetPoints() const {
    std::vector<Segment> points;
    // A negative count would become a huge size in the cast, so it is raised to 0.
    points.reserve(static_cast<std::size_t>(std::max(_raycastLinesCount, 0)));
    ForEachSegment(
        [&](const glm::vec3& start, const glm::vec3& end) { points.emplace_back(start, end); });
    return points;
}

// Searches afresh on each call and returns a reference to a reused buffer, so the next call,
// including one made by MinHitDistance, overwrites the list. Callers that need it longer must copy
// it.
const std::vector<ShootLine::ShootTarget>& ShootLine::GetShootables() {
    _shootables.clear();
    ForEachSegment([this](const glm::vec3& start, const glm::vec3& end) {
        std::optional<Engine::RaycastHit> hit =
            Engine::Physics::Linecast(start, end, _layerMask, true);
        if (!hit) return;
        // Looks only at the object that holds the collider. A hit without the component adds
        // nothing, and the ray is not continued behind it.
        auto* shootable = hit->collider->GetGameObject().GetComponent<WaterShootable>();
        if (!shootable) return;
        // Several rays can hit one target; it is listed once, with the hit of the first ray that
        // found it, so one shot does not count it twice.
        const bool listed = std::any_of(
            _shootables.begin(), _shootables.end(),
            [shootable](const ShootTarget& target) { return target.first == shootable; });
        if (!listed) _shootables.emplace_back(shootable, *hit);
    });
    return _shootables;
}

// Runs a new search and gives the largest float when nothing is hit, so callers can compare the
// result without a special case.
float ShootLine::MinHitDistance() {
    float nearest = std::numeric_limits<float>::max();
    for (const ShootTarget& target : GetShootables()) {
        nearest = std::min(nearest, target.second.distance);
    }
    return nearest;
}

}  // namespace Zorbit
