#pragma once
// UpgradesStorageConfig: the designers' tables of the two gun upgrades, one UpgradeConfig per
// PlayerUpgrade. The values written here are the asset's own until the content files carry
// them.
//
// UpgradeConfig: the records of one upgrade by level. Record i holds Price, the coins that buy
// level i + 1 from level i, and Value, the factor bonus (0..1) that level i grants.
// GetData(level) clamps the level to the table, so levels beyond it keep the last record's price
// and bonus (and a negative level reads record 0). A table without records reads as a record of
// price 0 and bonus 0.
//
// UpgradesStorageConfig::GetData(upgrade, level) reads that upgrade's table; both kinds must be
// present: a missing one is a programming error (std::logic_error).

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "framework/storage/SerializedDictionary.h"
#include "game/meta/PlayerUpgrade.h"

namespace Zorbit {

class UpgradeConfig {
public:
    struct Data {
        int Price = 0;
        float Value = 0.0f;

        bool operator==(const Data&) const = default;
    };

    UpgradeConfig() = default;
    explicit UpgradeConfig(std::vector<Data> data) : _data(std::move(data)) {}

    int Count() const { return static_cast<int>(_data.size()); }
    const Data& GetData(int level) const {
        static const Data kNone{};
        if (_data.empty()) return kNone;
        if (level < 0) return _data.front();
        if (level >= Count()) return _data.back();
        return _data[static_cast<std::size_t>(level)];
    }

private:
    std::vector<Data> _data;
};

class UpgradesStorageConfig {
public:
    DEZ::SerializedDictionary<PlayerUpgrade, UpgradeConfig> _upgrades{
        {PlayerUpgrade::Distance, Rising(100, 0.05f)},
        {PlayerUpgrade::Rate, Rising(120, 0.05f)},
    };

    const UpgradeConfig::Data& GetData(PlayerUpgrade upgrade, int level) const {
        auto found = _upgrades.find(upgrade);
        if (found == _upgrades.end()) {
            throw std::logic_error("UpgradesStorageConfig: no table for the upgrade " +
                                   std::string(ToString(upgrade)));
        }
        return found->second.GetData(level);
    }

private:
    // Eleven records: no bonus at level 0, then `bonusStep` more per level (up to ten steps),
    // each purchase about a third dearer than the one before.
    static UpgradeConfig Rising(int firstPrice, float bonusStep) {
        std::vector<UpgradeConfig::Data> data;
        float price = static_cast<float>(firstPrice);
        for (int level = 0; level <= 10; ++level) {
            data.push_back({static_cast<int>(std::lround(price / 10.0f)) * 10,
                            bonusStep * static_cast<float>(level)});
            price *= 1.35f;
        }
        return UpgradeConfig(std::move(data));
    }
};

}  // namespace Zorbit
