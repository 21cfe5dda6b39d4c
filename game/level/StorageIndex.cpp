/*
 * Maps level indices to table positions; both mappings reject an empty table before doing any
 * arithmetic.
 */
#include "game/level/StorageIndex.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Zorbit::StorageIndex {

void RequireElements(int count, std::string_view table, std::string_view lookup) {
    if (count > 0) return;
    throw std::logic_error(std::string(table) + ": " + std::string(lookup) +
                           " on an empty table; the designers must add at least one element");
}

int Wrap(int index, int count, std::string_view table, std::string_view lookup) {
    RequireElements(count, table, lookup);
    // The remainder takes the sign of index: -1 % 3 is -1, and adding 3 gives 2.
    const int wrapped = index % count;
    return wrapped < 0 ? wrapped + count : wrapped;
}

int Clamp(int index, int count, std::string_view table, std::string_view lookup) {
    RequireElements(count, table, lookup);
    // std::clamp needs its upper bound not below the lower, which the check above ensures.
    return std::clamp(index, 0, count - 1);
}

}  // namespace Zorbit::StorageIndex
