#pragma once
// EvolvePricesService: the coin price of a head's next evolution, from the tuned costs: the
// first evolution (from stage 0) costs "I_EVOLVE_ONE_COST", every later one "I_EVOLVE_TWO_COST".
// Read at every call, so a tuned change counts at once.

namespace Zorbit {

class DVRWrapper;

class EvolvePricesService {
public:
    explicit EvolvePricesService(DVRWrapper& dvr);

    int GetPriceForEvolve(int evolveStage) const;

private:
    DVRWrapper& _dvr;
};

}  // namespace Zorbit
