#pragma once
// HeadGroupsStorage: the designers' head groups of the collection (content/headgroups.json), in
// collection order: groups in array order, records within a group in array order. A group's
// index is the group index that level placeholders name.
//
// Contract: GetGroup with an index outside the array is a caller error (std::out_of_range). The
// head templates the records point at are owned by the loaded content and outlive the storage.

#include <string>
#include <vector>

#include "game/heads/HeadTemplate.h"
#include "game/meta/HeadCategory.h"

namespace Zorbit {

class HeadGroup {
public:
    // One collectible head. The empty record has no template.
    struct Data {
        const Zorbit::HeadTemplate* HeadTemplate = nullptr;
        HeadCategory Category = HeadCategory::Progression;
        int Weight = 0;
        std::string IconBackground;  // sprite names
        std::string Icon;
        int OpenFromLevel = 0;
    };

    std::vector<Data> _headsData;

    const std::vector<Data>& HeadsData() const { return _headsData; }
};

class HeadGroupsStorage {
public:
    std::vector<HeadGroup> _groups;

    const std::vector<HeadGroup>& Groups() const { return _groups; }
    const HeadGroup& GetGroup(int index) const {
        return _groups.at(static_cast<std::size_t>(index));
    }
    int Count() const { return static_cast<int>(_groups.size()); }
};

}  // namespace Zorbit
