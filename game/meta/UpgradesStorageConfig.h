#pragma once
// UpgradesStorageConfig: the designers' price and strength tables of the two gun upgrades.

namespace Zorbit {

class UpgradesStorageConfig {};

}  // namespace Zorbit
