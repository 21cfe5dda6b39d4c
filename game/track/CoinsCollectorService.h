#pragma once
// CoinsCollectorService: coins the runner picks up fly to the money label and go into the wallet.
// The pick-up, the flight and the payment arrive with the coins; Initialize subscribes to the
// runner's coin contacts then.

#include "engine/di/ILifetime.h"

namespace Zorbit {

class CharcterService;
class CoinsCollectorConfig;
class MainCanvas;
class Wallet;

class CoinsCollectorService : public Engine::IInitializable, public Engine::IDisposableService {
public:
    CoinsCollectorService(CharcterService& character, MainCanvas& canvas,
                          CoinsCollectorConfig& config, Wallet& wallet);
    void Initialize() override;
    void Dispose() override;

private:
    CharcterService& _character;
    MainCanvas& _canvas;
    CoinsCollectorConfig& _config;
    Wallet& _wallet;
};

}  // namespace Zorbit
