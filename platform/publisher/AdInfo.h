#pragma once
// AdInfo: the advert record every kit event carries.

#include <string>

#include "platform/publisher/AdType.h"

namespace Platform {

// Default: the kit's own placement (an empty placement id was given); Custom: a named one.
enum class PlacementType { Default = 0, Custom = 1 };

struct AdInfo {
    std::string PlacementId;
    AdType Type = AdType::Undefined;
    Platform::PlacementType PlacementType = PlacementType::Default;
};

}  // namespace Platform
