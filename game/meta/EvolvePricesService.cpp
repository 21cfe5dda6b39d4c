#include "game/meta/EvolvePricesService.h"

namespace Zorbit {

EvolvePricesService::EvolvePricesService(DVRWrapper& dvr) : _dvr(dvr) {}

}  // namespace Zorbit
