#pragma once
// HeadsContent: the kinds of head (content/heads.json), their templates, and the collection's
// head groups (content/headgroups.json).
//
// heads.json: {"heads": [{"id": 1, "name": "Bloop", "canRanged": false, "thirst": 6,
//   "startStage": 0, "stages": [{"health": 10, "damage": 2, "radius": 0.45}, ...],
//   "look": {"shape": "Round", "skin": "#F2C48D", "accent": "#6B3E26", "size": 1.0,
//            "weapons": ["Club", "Sword"]}}, ...]}
//   ids unique; at least one stage; startStage a stage; one weapon per stage above 0.
// headgroups.json: {"groups": [{"name": "Track", "heads": [{"id": 1, "category": "Progression",
//   "weight": 3, "openFromLevel": 0, "icon": "head_1", "iconBackground": "icon_back"}, ...]}, ...]}
//   every id one of heads.json; category "Progression" or "TrackReward"; weight >= 0.
//
// Level placeholders ("PlaceholderHead" objects) name how their head is chosen:
//   {"type": "PlaceholderHead", "at": 0.4, "strategy": "RandomFromOpened", "group": 0} — the
//   group must exist and hold a Progression head open from level 0, so that every level can be
//   built on a fresh install; or {"type": "PlaceholderHead", "at": 0.6, "strategy": "Reward",
//   "defaultHeadId": 13} — the id must be a head of some group.
// config/HeadsShopConfig.json: {"heads": [{"id": 1, "category": "Progression", "icon": "head_1",
//   "buyPrice": 1}, ...]} — the shop's records in tab order: every id one of heads.json and
//   listed once; category "Progression" or "TrackReward"; buyPrice (rewarded adverts) >= 1.

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "game/heads/HeadDescription.h"
#include "game/heads/HeadTemplate.h"
#include "game/meta/HeadGroupsStorage.h"
#include "game/meta/HeadsShopConfig.h"

namespace Zorbit {

class ContentValidator;
class PlacedObjectRegistry;

struct HeadsContent {
    std::vector<HeadDescription> Heads;
    std::deque<HeadTemplate> Templates;  // one per head, in file order; stable addresses
    std::unique_ptr<HeadGroupsStorage> Groups = std::make_unique<HeadGroupsStorage>();
    std::unique_ptr<HeadsShopConfig> Shop = std::make_unique<HeadsShopConfig>();

    // The template of a head id, or null.
    const HeadTemplate* FindTemplate(int id) const;
    // Whether group `index` has a Progression head open at level 0.
    bool HasHeadOpenAtStart(int index) const;
    // Whether some group names the head id.
    bool InSomeGroup(int id) const;
};

using HeadTemplateMaker = std::function<HeadTemplate(const HeadDescription&)>;

// Reads both files; a head or group record with a problem is left out.
std::unique_ptr<HeadsContent> ReadHeads(ContentValidator& validator,
                                        const HeadTemplateMaker& makeTemplate);

// Reads the shop's records into `heads.Shop`; a record with a problem is left out.
void ReadHeadsShop(ContentValidator& validator, HeadsContent& heads);

// Registers "PlaceholderHead", whose designer fields are checked against `heads` (which must
// outlive the registry's use).
void RegisterPlaceholderHeads(PlacedObjectRegistry& registry, const HeadsContent& heads);

}  // namespace Zorbit
