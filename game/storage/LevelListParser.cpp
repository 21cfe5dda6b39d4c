/*
 * Turns a comma-separated text into level numbers through the shared cache. ParseText does the
 * reading and reports a problem, which Parse logs only when the cache meets a new text; Contains
 * builds on Parse.
 */
#include "game/storage/LevelListParser.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "game/storage/TunedListText.h"

namespace Zorbit {

LevelListParser::LevelListParser(std::string source) : _source(std::move(source)) {}

const std::vector<int>& LevelListParser::Parse(std::string_view text) {
    return _cache.Get(text, [this](std::string_view fresh) {
        Result result = ParseText(fresh);
        if (!result.problem.empty()) {
            Engine::Log::Warning("remote tuning: " + _source + " \"" + std::string(fresh) +
                                 "\" is not a list of levels (" + result.problem +
                                 "); read as no levels");
        }
        return std::move(result.levels);
    });
}

// Goes through the cache, so asking about many levels with the same text parses it once; passing
// another text replaces the list Parse returned earlier.
bool LevelListParser::Contains(std::string_view text, int level) {
    const std::vector<int>& levels = Parse(text);
    return std::find(levels.begin(), levels.end(), level) != levels.end();
}

LevelListParser::Result LevelListParser::ParseText(std::string_view text) {
    Result result;
    for (std::string_view item : TunedListText::Split(text, ',')) {
        std::optional<int> level = TunedListText::ParseInt(item);
        if (!level) {
            // Levels read before the bad item go too: "6,11,x" gives an empty list, not 6 and 11.
            result.levels.clear();
            result.problem = "\"" + std::string(item) + "\" is not a whole number";
            return result;
        }
        result.levels.push_back(*level);
    }
    return result;
}

}  // namespace Zorbit
