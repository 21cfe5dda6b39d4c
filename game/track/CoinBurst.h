#pragma once
// CoinBurst: the coins a container (a coin flask, a chest) has released and will hand to the
// coins collector. Shared by the containers so both pay the same way.
//
// Contract:
// - Spawn makes `count` coins from the template at centre + (x, height, z), x and z uniform in
//   [-spread, spread], unrotated, under `parent` (a root of `scene` for none), and keeps them. A
//   count of zero or less makes none.
// - CollectAfter(delay, owner, collect): `delay` seconds of real time later (time scale does
//   not matter) `collect` runs (the container's CollectCoins). The call is linked to `owner`:
//   destroying it first cancels the payment.
// - Collect(collector, fx): every kept coin still alive goes to the collector, in the order
//   made, each with the effects service's coin sound and pulse (when `fx` is given). Without a
//   collector nothing is paid or heard (one warning).
// - Coins destroyed in between are skipped; a coin already flying is the collector's to skip.

#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Object.h"

namespace Engine {
class GameObject;
class Scene;
class Template;
class Transform;
}  // namespace Engine

namespace Zorbit {

class Coin;
class CoinsCollectorService;
class FXService;

class CoinBurst {
public:
    void Spawn(const Engine::Template& coin, Engine::Scene& scene, Engine::Transform* parent,
               const glm::vec3& centre, float height, float spread, int count);
    void CollectAfter(float delay, Engine::GameObject& owner, std::function<void()> collect);
    void Collect(CoinsCollectorService* collector, FXService* fx);

    // The kept coins still alive, in the order made.
    std::vector<Coin*> Coins() const;

private:
    struct Entry {
        Coin* coin;
        Engine::AliveToken alive;
    };
    std::vector<Entry> _coins;
};

}  // namespace Zorbit
