#pragma once
// EvolvePricesService: the price of the next evolution of a head, from the tuned costs.

namespace Zorbit {

class DVRWrapper;

class EvolvePricesService {
public:
    explicit EvolvePricesService(DVRWrapper& dvr);

private:
    DVRWrapper& _dvr;
};

}  // namespace Zorbit
