#pragma once
// ShootFXServiceConfig: the designers' spray and shout sound tuning of the effects service.

namespace Zorbit {

class ShootFXServiceConfig {};

}  // namespace Zorbit
