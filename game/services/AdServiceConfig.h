#pragma once
// AdServiceConfig: the advert service's configuration asset (no designer fields).

namespace Zorbit {

class AdServiceConfig {};

}  // namespace Zorbit
