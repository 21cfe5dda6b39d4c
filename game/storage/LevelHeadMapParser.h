#pragma once
// LevelHeadMapParser: a tuned map from level index to head id ("S_RV_LEVELS_HEADS",
// "S_RV_SHOP_HEADS"), e.g. "3:13,6:11", read at every use and parsed only when its text changes.
//
// Grammar: items separated by commas, empty items dropped; each item split at colons, empty
// parts dropped; the first part is the level index, the second the head id, both whole decimal
// integers (TunedListText.h); parts after the second are ignored, unread ("3:13:x" is 3 -> 13).
// If any item fails (a part not a number, an item without a second part such as "3" or "3:",
// or a level named twice) the whole map is empty, and one warning naming the key and the text
// is logged for that text.
//
// Caching: Parse keeps the last text and its result, and parses again only when it is handed a
// different text. The returned reference is valid until the next Parse with another text.

#include <map>
#include <string>
#include <string_view>

#include "game/storage/ParsedTextCache.h"

namespace Zorbit {

class LevelHeadMapParser {
public:
    // Head id by level index, ordered by level.
    using Map = std::map<int, int>;

    struct Result {
        Map heads;
        // Empty when the text parsed; otherwise what is wrong with it.
        std::string problem;
    };

    // `source` names the tuned variable in the warning (its key).
    explicit LevelHeadMapParser(std::string source);

    const Map& Parse(std::string_view text);

    // The pure grammar, without caching or logging.
    static Result ParseText(std::string_view text);

    // How many times a text was actually parsed (the cache at work).
    int ParseCount() const { return _cache.ParseCount(); }

private:
    std::string _source;
    ParsedTextCache<Map> _cache;
};

}  // namespace Zorbit
