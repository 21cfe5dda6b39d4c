#pragma once
// CoinsCollectorConfig: the designers' tuning of the coins' flight to the money label.

namespace Zorbit {

class CoinsCollectorConfig {
public:
    float FlyDuration = 0.6f;
};

}  // namespace Zorbit
