#pragma once
// StorageIndex: how the level tables turn a level index into one of their elements. An empty
// table is a set-up error of the designers, reported by naming the table and the lookup.

#include <string_view>

namespace Zorbit::StorageIndex {

// index modulo count, never negative (the list loops).
int Wrap(int index, int count, std::string_view table, std::string_view lookup);
// index clamped to 0 .. count - 1 (the last element repeats).
int Clamp(int index, int count, std::string_view table, std::string_view lookup);
// Throws std::logic_error "<table>: <lookup> on an empty table" when count is not positive.
void RequireElements(int count, std::string_view table, std::string_view lookup);

}  // namespace Zorbit::StorageIndex
