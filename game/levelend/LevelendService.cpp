/*
 * Decides how a level ends by looking up the stored level number in the parsed list of fight
 * levels.
 */
#include "game/levelend/LevelendService.h"

#include <algorithm>
#include <utility>

#include "game/storage/DVRWrapper.h"
#include "game/storage/GameStorage.h"
#include "game/storage/LevelListParser.h"

namespace Zorbit {

LevelendService::LevelendService(DVRWrapper& dvr, GameStorage& storage)
    : _dvr(dvr), _storage(storage) {}

const std::vector<int>& LevelendService::FightLevels() {
    return _parser.Parse(_dvr.LevelendFightLevels());
}

bool LevelendService::IsFightLevelend() {
    const int level = _storage.CurrentLevel.Value();
    // Refers to the list kept by the parser, so it is used at once and not stored.
    const std::vector<int>& levels = FightLevels();
    return std::find(levels.begin(), levels.end(), level) != levels.end();
}

std::vector<int> LevelendService::ParseRewardHeads(const std::string& raw) {
    LevelListParser::Result parsed = LevelListParser::ParseText(raw);
    // One bad piece discards the whole list, including the numbers that did parse.
    if (!parsed.problem.empty()) return {};
    return std::move(parsed.levels);
}

}  // namespace Zorbit
