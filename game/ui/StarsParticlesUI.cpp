/*
 * Throws a ring of stars outwards and tracks each burst as one sequence until it ends. Spawn puts
 * every star's move, shrink and destruction on that sequence, so killing it ends them together.
 * Disabling completes the running bursts, while destroying the widget kills them without
 * completing.
 */
#include "game/ui/StarsParticlesUI.h"

#include <cmath>
#include <utility>

#include <glm/gtc/constants.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UIParticles.h"

namespace Zorbit {

StarsParticlesUI::StarsParticlesUI() : _template("Star", [](Engine::GameObject&) {}) {}

Engine::SequencePtr StarsParticlesUI::Spawn(int count) {
    // Finished bursts are dropped here, so the list does not grow with every call.
    std::erase_if(_bursts, [](const Engine::SequencePtr& burst) { return !burst->IsActive(); });
    Engine::SequencePtr burst = Engine::Tweens::Sequence();
    // Callers get an empty sequence, not null, when there is nothing to spawn.
    if (!_spawner || count <= 0) return burst;
    const float width = UIParticles::ScreenWidth(*this);
    const float startAngle = Engine::Random::Range(0.0f, 360.0f);
    const float half = _punchDuration * 0.5f;
    for (int i = 0; i < count; ++i) {
        Engine::GameObject& star = UIParticles::Spawn(_template, *this, *_spawner);
        Engine::Transform& t = star.GetTransform();
        t.SetLocalEulerAngles({0.0f, 0.0f, Engine::Random::Range(0.0f, 360.0f)});
        // Even spacing from a shared random start: 4 stars from 30 degrees fly towards 30, 120,
        // 210 and 300.
        const float angle =
            glm::radians(startAngle + static_cast<float>(i) * 360.0f / static_cast<float>(count));
        // On a width of 1000, factors of 0.15 to 0.3 give 150 to 300.
        const float distance =
            width * Engine::Random::Range(_punchRadiusFactor.x, _punchRadiusFactor.y);
        const glm::vec3 end =
            t.Position() + glm::vec3(std::cos(angle), std::sin(angle), 0.0f) * distance;
        burst->Insert(
            0.0f, Engine::Tweens::Move(t, end, _punchDuration)->SetEase(Engine::Ease::OutCubic));
        // The shrink fills the second half: with a duration of 0.8 it starts at 0.4 and ends with
        // the move, just as the star is destroyed.
        burst->Insert(half, Engine::Tweens::Scale(t, 0.0f, half)->SetEase(Engine::Ease::InCubic));
        UIParticles::DestroyAt(*burst, _punchDuration, star);
    }
    _bursts.push_back(burst);
    return burst;
}

void StarsParticlesUI::OnDisable() {
    // The list is emptied before the kills, so anything they trigger cannot alter the vector being
    // walked.
    for (auto& burst : std::exchange(_bursts, {})) burst->Kill(true);
}

void StarsParticlesUI::OnDestroy() {
    for (auto& burst : std::exchange(_bursts, {})) burst->Kill();
}

}  // namespace Zorbit
