#include "game/services/AdAnalyticObserver.h"

namespace Zorbit {

AdAnalyticObserver::AdAnalyticObserver(AdService& ad, VeltoAnalytic& analytic)
    : _ad(ad), _analytic(analytic) {}

void AdAnalyticObserver::Initialize() {}

void AdAnalyticObserver::Dispose() {}

}  // namespace Zorbit
