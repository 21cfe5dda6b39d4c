/*
 * Scatters coins around a point, remembers each with a token telling whether it still exists, and
 * later passes the survivors to the collector. The delay between the two steps belongs to an owner
 * object, so a callback that captures the owner cannot run after it is gone.
 */
#include "game/track/CoinBurst.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/presentation/FXService.h"
#include "game/track/Coin.h"
#include "game/track/CoinsCollectorService.h"

namespace Zorbit {

void CoinBurst::Spawn(const Engine::Template& coin, Engine::Scene& scene, Engine::Transform* parent,
                      const glm::vec3& centre, float height, float spread, int count) {
    for (int i = 0; i < count; ++i) {
        const float x = Engine::Random::Range(-spread, spread);
        const float z = Engine::Random::Range(-spread, spread);
        Engine::GameObject& made = scene.Instantiate(coin, centre + glm::vec3(x, height, z),
                                                     glm::quat(1.0f, 0.0f, 0.0f, 0.0f), parent);
        // An object without a Coin on its root stays in the scene but is not kept, so it is never
        // paid.
        if (Coin* component = made.GetComponent<Coin>()) {
            _coins.push_back({component, component->GetAliveToken()});
        }
    }
}

void CoinBurst::CollectAfter(float delay, Engine::GameObject& owner,
                             std::function<void()> collect) {
    Engine::Tweens::DelayedCall(delay, std::move(collect), true)->SetLink(owner);
}

void CoinBurst::Collect(CoinsCollectorService* collector, FXService* fx) {
    if (!collector) {
        Engine::Log::Warning("CoinBurst: no coins collector, the released coins stay unpaid");
        return;
    }
    // Coins() returns a list of its own, and _coins is not cleared: a second Collect offers the
    // same living coins again.
    for (Coin* coin : Coins()) {
        collector->CoinHandler(*coin);
        if (fx) fx->PlayCoinSound();
    }
}

std::vector<Coin*> CoinBurst::Coins() const {
    std::vector<Coin*> alive;
    for (const Entry& entry : _coins) {
        // The raw pointer may dangle once a coin is destroyed, so the token is asked before the
        // pointer is passed on.
        if (entry.alive.IsAlive()) alive.push_back(entry.coin);
    }
    return alive;
}

}  // namespace Zorbit
