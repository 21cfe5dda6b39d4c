#pragma once
// EvolveHeadService: an evolve gate the runner passes evolves every head of the crowd. It
// subscribes to the runner's gate contacts in Initialize once the gates carry their data.

#include "engine/di/ILifetime.h"

namespace Zorbit {

class CharcterService;
class PursueService;

class EvolveHeadService : public Engine::IInitializable, public Engine::IDisposableService {
public:
    EvolveHeadService(CharcterService& character, PursueService& pursue);
    void Initialize() override;
    void Dispose() override;

private:
    CharcterService& _character;
    PursueService& _pursue;
};

}  // namespace Zorbit
