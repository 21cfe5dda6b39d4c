#pragma once
// BoostWaterJetService: strengthens or weakens the runner's water jet when he passes a gate.
//
// A first version: the boosts arrive with the gates' data. Initialize and Dispose do nothing
// yet; the service already takes the runner it will boost.

#include "engine/di/ILifetime.h"

namespace Zorbit {

class CharcterService;

class BoostWaterJetService : public Engine::IInitializable, public Engine::IDisposableService {
public:
    explicit BoostWaterJetService(CharcterService& character);

    void Initialize() override {}
    void Dispose() override {}

private:
    CharcterService& _character;
};

}  // namespace Zorbit
