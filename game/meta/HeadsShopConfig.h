#pragma once
// HeadsShopConfig: the designers' shop records (content/config/HeadsShopConfig.json): which
// heads the shop lists, under which tab, with which icon, and how many rewarded adverts a
// locked head costs. A record's Category only chooses its tab; whether the head is discovered
// or opened follows its group record, found by the head's ID.
//
// Contract: the head templates the records point at are owned by the loaded content and
// outlive the config. GetDataFor keeps the array order.

#include <string>
#include <vector>

#include "game/heads/HeadTemplate.h"
#include "game/meta/HeadCategory.h"

namespace Zorbit {

class HeadsShopConfig {
public:
    struct Data {
        const Zorbit::HeadTemplate* HeadTemplate = nullptr;
        HeadCategory Category = HeadCategory::Progression;
        std::string Icon;  // sprite name of the cell's icon
        int BuyPrice = 1;  // rewarded adverts, when no progress is stored

        int ID() const { return HeadTemplate ? HeadTemplate->ID : 0; }
    };

    std::vector<Data> _headsData;

    const std::vector<Data>& HeadsData() const { return _headsData; }
    std::vector<const Data*> GetDataFor(HeadCategory category) const {
        std::vector<const Data*> records;
        for (const Data& record : _headsData) {
            if (record.Category == category) records.push_back(&record);
        }
        return records;
    }
};

}  // namespace Zorbit
