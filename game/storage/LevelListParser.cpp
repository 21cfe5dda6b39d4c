#include "game/storage/LevelListParser.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "game/storage/TunedListText.h"

namespace Zorbit {

LevelListParser::LevelListParser(std::string source) : _source(std::move(source)) {}

const std::vector<int>& LevelListParser::Parse(std::string_view text) {
    if (_hasText && text == _text) return _levels;
    _text = std::string(text);
    _hasText = true;
    ++_parseCount;
    Result result = ParseText(text);
    if (!result.problem.empty()) {
        Engine::Log::Warning("remote tuning: " + _source + " \"" + _text +
                             "\" is not a list of levels (" + result.problem +
                             "); read as no levels");
    }
    _levels = std::move(result.levels);
    return _levels;
}

bool LevelListParser::Contains(std::string_view text, int level) {
    const std::vector<int>& levels = Parse(text);
    return std::find(levels.begin(), levels.end(), level) != levels.end();
}

LevelListParser::Result LevelListParser::ParseText(std::string_view text) {
    Result result;
    for (std::string_view item : TunedListText::Split(text, ',')) {
        std::optional<int> level = TunedListText::ParseInt(item);
        if (!level) {
            result.levels.clear();
            result.problem = "\"" + std::string(item) + "\" is not a whole number";
            return result;
        }
        result.levels.push_back(*level);
    }
    return result;
}

}  // namespace Zorbit
