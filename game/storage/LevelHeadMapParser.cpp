/*
 * Turns a level:head text into a map through the shared cache. Parse hands the cache a function
 * that runs ParseText on a new text and logs its problem, so a repeated text costs one comparison
 * and no second warning.
 */
#include "game/storage/LevelHeadMapParser.h"

#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "game/storage/TunedListText.h"

namespace Zorbit {

LevelHeadMapParser::LevelHeadMapParser(std::string source) : _source(std::move(source)) {}

const LevelHeadMapParser::Map& LevelHeadMapParser::Parse(std::string_view text) {
    return _cache.Get(text, [this](std::string_view fresh) {
        Result result = ParseText(fresh);
        if (!result.problem.empty()) {
            Engine::Log::Warning("remote tuning: " + _source + " \"" + std::string(fresh) +
                                 "\" is not a map of level:head (" + result.problem +
                                 "); read as no heads");
        }
        return std::move(result.heads);
    });
}

LevelHeadMapParser::Result LevelHeadMapParser::ParseText(std::string_view text) {
    Result result;
    // Drops the pairs already read, so the result holds either a full map or a problem, not a part
    // of each.
    auto fail = [&result](std::string problem) {
        result.heads.clear();
        result.problem = std::move(problem);
        return result;
    };
    for (std::string_view item : TunedListText::Split(text, ',')) {
        const std::vector<std::string_view> parts = TunedListText::Split(item, ':');
        const std::string quoted = "\"" + std::string(item) + "\"";
        // Empty parts are gone by now, so "3:" counts one part and fails, while ":3:13" still
        // reads as 3 -> 13.
        if (parts.size() < 2) return fail(quoted + " has no head after the level");
        const std::optional<int> level = TunedListText::ParseInt(parts[0]);
        const std::optional<int> head = TunedListText::ParseInt(parts[1]);
        if (!level || !head) return fail(quoted + " is not two whole numbers");
        // emplace does not overwrite, and its false marks the duplicate: "3:13,3:11" fails at the
        // second item and leaves no heads.
        if (!result.heads.emplace(*level, *head).second) {
            return fail("level " + std::to_string(*level) + " is named twice");
        }
    }
    return result;
}

}  // namespace Zorbit
