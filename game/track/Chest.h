#pragma once
// Chest: a chest in a sand tower or on the final track. It has several looks (wood, iron,
// gold), of which InitChest activates one; opened, it pays its coins.
//
// Contract:
// - InitChest(n), once per chest: activates look clamp(n, 0, looks - 1), takes that look's
//   animator and multiplies _baseCoinNumber by n + 1 (n unclamped): chest n pays 5 * (n + 1)
//   coins with the default.
// - OpenChest() acts once; later calls do nothing. It fires the look's "Open" trigger (the lid
//   swings open), releases the coins (SpawnCoins), rises to local height 4 over 0.25 s, waits
//   0.15 s and shrinks to zero over _scaleDuration (a sequence linked to the chest), and plays
//   the MoneyCoin effect at its position raised by 0.5, turned -90 degrees about x.
// - SpawnCoins makes the coins at chest position + (x, 2, z), x and z in [-2, 2], under the
//   chest's parent (the chest shrinks away, its coins must not), and collects them
//   (CollectCoins) 0.25 s of real time later.
// - CollectCoins hands the kept coins to the collector, each with the effects service's coin
//   sound and pulse (FXService::PlayCoinSound, when the container has one).
// - Construct takes the coins collector from the container when one is bound.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/di/IInjectable.h"
#include "game/track/CoinBurst.h"

namespace Engine {
class GameObject;
class Template;
}  // namespace Engine

namespace Zorbit {

class CoinsCollectorService;
class FXService;
class TweenAnimator;

class Chest : public Engine::Component, public Engine::IInjectable {
public:
    static constexpr std::string_view Open = "Open";

    // Set with the template.
    std::int32_t _baseCoinNumber = 5;
    float _scaleDuration = 0.5f;
    const Engine::Template* _coinTemplate = nullptr;
    std::vector<Engine::GameObject*> chests;  // the looks, all inactive in the template

    void Construct(Engine::DiContainer& container) override;
    void Setup(CoinsCollectorService* collector) { _coinsCollector = collector; }

    void InitChest(int chestNumber);
    void OpenChest();
    void SpawnCoins();
    void CollectCoins();

    bool IsOpen() const { return _isOpen; }
    int CoinNumber() const { return _baseCoinNumber; }
    TweenAnimator* ChestAnimator() const { return _chestAnimator; }
    const CoinBurst& Coins() const { return _listCoins; }

private:
    bool _isOpen = false;
    TweenAnimator* _chestAnimator = nullptr;
    CoinBurst _listCoins;
    CoinsCollectorService* _coinsCollector = nullptr;
    FXService* _fx = nullptr;
};

}  // namespace Zorbit
