#pragma once
// UpgradePlayerServiceConfig: the designers' settings of the upgrade offer. AvailableFromLevel
// is the first 0-based level index (GameStorage::CurrentLevel) at which upgrades are offered;
// the value here is the asset's own until the content files carry it.

#include <cstdint>

namespace Zorbit {

class UpgradePlayerServiceConfig {
public:
    std::int32_t AvailableFromLevel = 2;
};

}  // namespace Zorbit
