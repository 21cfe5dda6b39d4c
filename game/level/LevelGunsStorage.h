#pragma once
// LevelGunsStorage: a level's water-gun models by cost. A designer asset; the gun templates
// belong to the designers' gun content and outlive the table.

#include <vector>

namespace Engine {
class Template;
}

namespace Zorbit {

class LevelGunsStorage {
public:
    struct GunData {
        const Engine::Template* GunTemplate = nullptr;
        float Cost = 0.0f;
    };

    std::vector<GunData> _data;

    int Count() const { return static_cast<int>(_data.size()); }
    // The most expensive gun whose Cost is at most `cost`, or the cheapest gun when none is;
    // among equal costs the earlier one. An empty table throws std::logic_error.
    GunData GetDataFor(float cost) const;
};

}  // namespace Zorbit
