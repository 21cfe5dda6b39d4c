#pragma once
// UpgradePlayerServiceConfig: the designers' settings of the upgrade offer (from which level
// upgrades are offered).

namespace Zorbit {

class UpgradePlayerServiceConfig {};

}  // namespace Zorbit
