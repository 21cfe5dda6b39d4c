/*
 * Builds each burst of coins as one sequence, with every coin's activation, burst, flight and
 * destruction inserted at absolute times. Running sequences are kept in _flights so that disabling
 * or destroying the widget can end them.
 */
#include "game/ui/CoinsParticlesUI.h"

#include <cmath>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UIParticles.h"

namespace Zorbit {

namespace {

// A random direction on the screen plane: a point on the unit sphere, flattened and normalised
// (a draw at a pole, with no length left, points right).
glm::vec3 ScreenDirection() {
    glm::vec3 d = Engine::Random::OnUnitSphere();
    d.z = 0.0f;
    const float length = glm::length(d);
    return length > 1.0e-4f ? d / length : glm::vec3(1.0f, 0.0f, 0.0f);
}

}  // namespace

CoinsParticlesUI::CoinsParticlesUI() : _template("Coin", [](Engine::GameObject&) {}) {}

Engine::SequencePtr CoinsParticlesUI::Spawn(int count) {
    // Finished flights are dropped only here, so the list stays short without a completion
    // callback.
    std::erase_if(_flights, [](const Engine::SequencePtr& flight) { return !flight->IsActive(); });
    Engine::SequencePtr flight = Engine::Tweens::Sequence();
    // Callers get an empty sequence, not null, when there is nothing to spawn.
    if (!_spawner || count <= 0) return flight;
    const float width = UIParticles::ScreenWidth(*this);
    const glm::vec3 target =
        _target ? UIParticles::WorldPositionOf(*_target) : UIParticles::WorldPositionOf(*_spawner);
    const Timing& t = _timing;
    for (int i = 0; i < count; ++i) {
        Engine::GameObject& coin = UIParticles::Spawn(_template, *this, *_spawner);
        coin.SetActive(false);
        Engine::Transform& transform = coin.GetTransform();
        // With the default interval, coin 10 waits between 0.15 and 0.3 seconds. Each coin draws
        // its own value, so a later coin can start before an earlier one.
        const float delay =
            Engine::Random::Range(t.delayInterval.x, t.delayInterval.y) * static_cast<float>(i);
        const float distance =
            width * Engine::Random::Range(t.punchRadiusFactor.x, t.punchRadiusFactor.y);
        const glm::vec3 burst = transform.Position() + ScreenDirection() * distance;
        // The token is checked first because the coin may be gone by the time the callback runs.
        flight->InsertCallback(delay, [token = coin.GetAliveToken(), &coin] {
            if (token) coin.SetActive(true);
        });
        flight->Insert(delay, Engine::Tweens::Move(transform, burst, t.punchDuration)
                                  ->SetEase(Engine::Ease::OutCubic));
        flight->Insert(
            delay + t.punchDuration,
            Engine::Tweens::Move(transform, target, t.flyDuration)->SetEase(Engine::Ease::InCubic));
        UIParticles::DestroyAt(*flight, delay + t.punchDuration + t.flyDuration, coin);
    }
    _flights.push_back(flight);
    return flight;
}

void CoinsParticlesUI::OnDisable() {
    // The list is emptied before the loop, so completion callbacks that call Spawn cannot change
    // the vector being walked.
    for (auto& flight : std::exchange(_flights, {})) flight->Kill(true);
}

void CoinsParticlesUI::OnDestroy() {
    for (auto& flight : std::exchange(_flights, {})) flight->Kill();
}

}  // namespace Zorbit
