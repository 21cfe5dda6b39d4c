#pragma once
// CoinsCollectorService: every collected coin flies up, then across the screen into the money
// label, and pays one unit of money into the wallet when it arrives.
//
// Contract:
// - Initialize subscribes CoinHandler to the runner's coin contacts; Dispose ends that and kills
//   the flights still under way (they pay nothing then).
// - CoinHandler(coin) collects a coin once: a coin already flying is left alone. The coin starts
//   flying (its collider off), rises by CoinJumpHeight to J over CoinJumpDuration (default ease),
//   then for f from 0 to 1 over CoinCollectDuration (linear) sits at J + (Q - J) * f, Q being
//   where the main camera's ray through the money label's coin place meets the plane
//   CoinCollectPlaneDistance in front of the camera (facing it), scaled by
//   CoinCollectScaleCurve(f). Without a camera or a label, or when the ray misses the plane, the
//   coin keeps its place for that step. When the flight ends the coin is destroyed and the
//   wallet receives 1.
// - The flight is linked to the coin: a coin destroyed on the way (the level is rebuilt) pays
//   nothing. The camera is the main camera when the coin is collected, followed while it lives.

#include <vector>

#include <glm/vec3.hpp>

#include "engine/di/ILifetime.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Camera;
}

namespace Zorbit {

class CharcterService;
class Coin;
class CoinsCollectorConfig;
class MainCanvas;
class Wallet;

class CoinsCollectorService : public Engine::IInitializable, public Engine::IDisposableService {
public:
    CoinsCollectorService(CharcterService& character, MainCanvas& canvas,
                          CoinsCollectorConfig& config, Wallet& wallet);
    void Initialize() override;
    void Dispose() override;

    void CoinHandler(Coin& coin);

    // Flights started and not yet ended.
    int FlyingCount() const;

private:
    void Fly(Coin& coin, Engine::Camera* camera, const glm::vec3& jump, float f);

    CharcterService& _character;
    MainCanvas& _canvas;
    CoinsCollectorConfig& _config;
    Wallet& _wallet;
    Engine::CompositeDisposable _composite;
    std::vector<Engine::TweenPtr> _flights;
};

}  // namespace Zorbit
