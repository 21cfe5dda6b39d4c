#pragma once
// AdAnalyticObserver: reports every advert shown to the analytics. Subscribes in Initialize
// once the advert wrappers raise their events; until then there is nothing to report.

#include "engine/di/ILifetime.h"

namespace Zorbit {

class AdService;
class VeltoAnalytic;

class AdAnalyticObserver : public Engine::IInitializable, public Engine::IDisposableService {
public:
    AdAnalyticObserver(AdService& ad, VeltoAnalytic& analytic);
    void Initialize() override;
    void Dispose() override;

private:
    AdService& _ad;
    VeltoAnalytic& _analytic;
};

}  // namespace Zorbit
