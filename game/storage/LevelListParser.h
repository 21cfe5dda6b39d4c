#pragma once
// LevelListParser: a tuned list of level indexes ("S_LEVELEND_FIGHT_LEVELS"), e.g.
// "6,11,18,22,28,36,43", read at every use and parsed only when its text changes.
//
// Grammar: items separated by commas, empty items dropped ("6,,11" is 6 and 11); each item a
// whole decimal integer (TunedListText.h). The result keeps the text's order.
// If any item is not such a number the whole list is empty ("6,x" has no levels at all), and
// one warning naming the key and the text is logged for that text.
//
// Caching: Parse keeps the last text and its result, and parses again only when it is handed a
// different text. The returned reference is valid until the next Parse with another text.

#include <string>
#include <string_view>
#include <vector>

#include "game/storage/ParsedTextCache.h"

namespace Zorbit {

class LevelListParser {
public:
    struct Result {
        std::vector<int> levels;
        // Empty when the text parsed; otherwise what is wrong with it.
        std::string problem;
    };

    // `source` names the tuned variable in the warning (its key).
    explicit LevelListParser(std::string source);

    const std::vector<int>& Parse(std::string_view text);
    // Whether `level` is in the list `text` stands for.
    bool Contains(std::string_view text, int level);

    // The pure grammar, without caching or logging.
    static Result ParseText(std::string_view text);

    // How many times a text was actually parsed (the cache at work).
    int ParseCount() const { return _cache.ParseCount(); }

private:
    std::string _source;
    ParsedTextCache<std::vector<int>> _cache;
};

}  // namespace Zorbit
