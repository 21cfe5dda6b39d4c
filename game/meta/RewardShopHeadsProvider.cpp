#include "game/meta/RewardShopHeadsProvider.h"

#include <string>

#include "game/storage/DVRWrapper.h"
#include "game/storage/TunedListText.h"

namespace Zorbit {

RewardShopHeadsProvider::RewardShopHeadsProvider(DVRWrapper& dvr, GameStorage& gameStorage)
    : _dvr(dvr), _gameStorage(gameStorage) {}

const LevelHeadMapParser::Map& RewardShopHeadsProvider::RewardHeads() {
    return _parser.Parse(_dvr.RewardShopHeads());
}

int RewardShopHeadsProvider::GetLevelForHead(int headID) {
    const std::string text = _dvr.RewardShopHeads();
    const LevelHeadMapParser::Map& heads = _parser.Parse(text);
    const Entries& entries =
        _entries.Get(text, [&heads](std::string_view fresh) { return InTextOrder(fresh, heads); });
    for (const auto& [level, head] : entries) {
        if (head == headID) return level;
    }
    return -1;
}

// The map keeps levels in ascending order; the text's own order is taken from its items' first
// parts. Only a text that parsed is walked, so every level read here is in the map.
RewardShopHeadsProvider::Entries RewardShopHeadsProvider::InTextOrder(
    std::string_view text, const LevelHeadMapParser::Map& heads) {
    Entries entries;
    if (heads.empty()) return entries;
    for (std::string_view item : TunedListText::Split(text, ',')) {
        const int level = *TunedListText::ParseInt(TunedListText::Split(item, ':').front());
        entries.emplace_back(level, heads.at(level));
    }
    return entries;
}

}  // namespace Zorbit
