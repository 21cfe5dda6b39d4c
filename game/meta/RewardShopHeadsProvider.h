#pragma once
// RewardShopHeadsProvider: from which level each reward head is listed in the shop, from the
// tuned level:head map "S_RV_SHOP_HEADS" (grammar in LevelHeadMapParser.h).
//
// Contract: the tuned text is read at every call and parsed again only when it changed; a text
// that does not parse lists no head (one warning per such text), so GetLevelForHead is -1 for
// every head. A head named by several entries takes the level of its first entry in the text's
// order, which need not be the lowest level.

#include <string_view>
#include <utility>
#include <vector>

#include "game/storage/LevelHeadMapParser.h"
#include "game/storage/ParsedTextCache.h"

namespace Zorbit {

class DVRWrapper;
class GameStorage;

class RewardShopHeadsProvider {
public:
    RewardShopHeadsProvider(DVRWrapper& dvr, GameStorage& gameStorage);

    // Head id by level index. Valid until the next call of this provider.
    const LevelHeadMapParser::Map& RewardHeads();
    // The level of the first entry naming `headID`; -1 when none does.
    int GetLevelForHead(int headID);

private:
    // (level, head) in the text's order.
    using Entries = std::vector<std::pair<int, int>>;
    static Entries InTextOrder(std::string_view text, const LevelHeadMapParser::Map& heads);

    DVRWrapper& _dvr;
    GameStorage& _gameStorage;
    LevelHeadMapParser _parser{"S_RV_SHOP_HEADS"};
    ParsedTextCache<Entries> _entries;
};

}  // namespace Zorbit
