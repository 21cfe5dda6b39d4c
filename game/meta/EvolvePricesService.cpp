/*
 * Picks one of two tuned costs by the head's current stage and keeps no price itself.
 */
#include "game/meta/EvolvePricesService.h"

#include "game/storage/DVRWrapper.h"

namespace Zorbit {

EvolvePricesService::EvolvePricesService(DVRWrapper& dvr) : _dvr(dvr) {}

int EvolvePricesService::GetPriceForEvolve(int evolveStage) const {
    return evolveStage == 0 ? _dvr.EvolveOneCost() : _dvr.EvolveTwoCost();
}

}  // namespace Zorbit
