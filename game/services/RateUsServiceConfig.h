#pragma once
// RateUsServiceConfig: on which stored level index the rate-us question is asked.

namespace Zorbit {

class RateUsServiceConfig {
public:
    int ShowOnLevel = 3;
};

}  // namespace Zorbit
