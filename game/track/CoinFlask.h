#pragma once
// CoinFlask: a glass flask on the track that the runner's water fills; once it is full the flask
// shrinks away and releases its coins.
//
// Contract:
// - Value() is the water still needed: _max from awake on. IsEmpty() (Value <= 0) and Ratio()
//   (Value / _max, 0 for a flask without capacity) follow it and notify only on change.
// - A shot while water is still needed: Value := clamp(Value - Damage, 0, _max), then
//   SetFill(1 - Ratio, Duration). The shot that needs no more water also shrinks the flask to
//   zero over 1 s (Hide) and releases the coins (SpawnCoins). Shots after that change nothing,
//   so the flask pays once.
// - SetFill(factor, d): every liquid's Factor runs from its value now to `factor` over d s,
//   linear, all together, in one sequence linked to the flask.
// - SpawnCoins: _baseCoinNumber coins at flask position + (x, 1.5, z), x and z in [-1.5, 1.5],
//   under the flask's parent (the flask shrinks away, its coins must not), collected
//   (CollectCoins) 0.25 s of real time later.
// - CollectCoins hands the kept coins to the collector, each with the effects service's coin
//   sound and pulse (FXService::PlayCoinSound, when the container has one).
// - Construct takes the coins collector from the container when one is bound.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/di/IInjectable.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/ReadOnlyReactiveProperty.h"
#include "game/track/CoinBurst.h"

namespace Engine {
class Template;
}

namespace Zorbit {

class CoinsCollectorService;
class FXService;
class FlaskLiquid;
class WaterShootable;

class CoinFlask : public Engine::Component, public Engine::IInjectable {
public:
    CoinFlask();

    // Set with the template.
    std::int32_t _max = 3;
    std::int32_t _baseCoinNumber = 5;
    const Engine::Template* _coinTemplate = nullptr;
    WaterShootable* _shootable = nullptr;
    std::vector<FlaskLiquid*> _liquids;

    void Construct(Engine::DiContainer& container) override;
    void Setup(CoinsCollectorService* collector) { _coinsCollector = collector; }

    int Value() const { return _value.Value(); }
    const Engine::ReadOnlyReactiveProperty<bool>& IsEmpty() const { return _isEmpty; }
    const Engine::ReadOnlyReactiveProperty<float>& Ratio() const { return _ratio; }

    void SetFill(float factor, float fillDuration);
    void SpawnCoins();
    void CollectCoins();
    void Hide();

    const CoinBurst& Coins() const { return _listCoins; }

protected:
    void Awake() override;

private:
    void OnShot(int damage, float duration);

    Engine::ReactiveProperty<int> _value{0};
    Engine::ReadOnlyReactiveProperty<bool> _isEmpty;
    Engine::ReadOnlyReactiveProperty<float> _ratio;
    CoinBurst _listCoins;
    CoinsCollectorService* _coinsCollector = nullptr;
    FXService* _fx = nullptr;
    Engine::CompositeDisposable _shots;
};

}  // namespace Zorbit
