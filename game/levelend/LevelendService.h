#pragma once
// LevelendService: whether the level now played ends in a fight or on a final track, from the
// tuned list of fight level numbers.
//
// Contract: the list text is read at every call and parsed again only when it changed; a text that
// does not parse gives no fight level (every level ends on a final track). Level numbers are the
// stored 0-based CurrentLevel.

#include <string>
#include <vector>

#include "game/storage/LevelListParser.h"

namespace Zorbit {

class DVRWrapper;
class GameStorage;

class LevelendService {
public:
    LevelendService(DVRWrapper& dvr, GameStorage& storage);
    const std::vector<int>& FightLevels();
    bool IsFightLevelend();
    // Parses a comma-separated list of whole numbers; empty when any piece is not one. (It parses
    // the fight-level list; the name is kept for its callers.)
    static std::vector<int> ParseRewardHeads(const std::string& raw);

private:
    DVRWrapper& _dvr;
    GameStorage& _storage;
    // Keeps the last list text and its levels: parsed again only when the text changes.
    LevelListParser _parser{"S_LEVELEND_FIGHT_LEVELS"};
};

}  // namespace Zorbit
