#pragma once
// TunedListText: the pieces of the grammar shared by the list-valued tuned strings.
//
// - Split cuts at every `separator` and drops empty items only: "6,,11" is {"6", "11"}, but an
//   item of spaces is kept (and then fails as a number).
// - ParseInt reads a whole decimal 32-bit integer: optional surrounding white space, an optional
//   sign, at least one digit, nothing else ("+7", " 7 ", "-3"; not "7.0", "1e3", "0x7", "" or a
//   number out of range). Null when the text is not such a number.

#include <optional>
#include <string_view>
#include <vector>

namespace Zorbit::TunedListText {

std::vector<std::string_view> Split(std::string_view text, char separator);
std::optional<int> ParseInt(std::string_view text);

}  // namespace Zorbit::TunedListText
