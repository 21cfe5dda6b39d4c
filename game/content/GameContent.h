#pragma once
// GameContent: everything the designers' files give the game, read through ContentFiles and
// checked before the first frame.
//
// Files (paths relative to the content root):
// - levels/lists.json: {"lists": [{"name": "main", "levels": ["level01", ...]}, ...]}: the list
//   of level lists, each naming its levels in play order; a level <name> is levels/<name>.json
//   (names of lower-case letters, digits, '_' and '-').
// - levels/<name>.json: one level:
//     {"name": "Level 1",
//      "track": {"points": [[x, y, z], ...], "width": 3.0},     start track, world units,
//                                                               at most 2000 long
//      "background": "#8FCCFA",
//      "gun": {"distance": d, "density": d, "angle": a, "rate": r,  jet factors 0..1
//              "colors": ["#59B8FF", ...], "table": "starter"},   a table of levels/guns.json
//      "finalTracks": {"count": 1, "length": 85.0},              at least one final track
//      "arena": {"pointsInRow": 5},
//      "objects": [{"type": "PlaceholderHead", "at": 0.4, "offset": [1.5, 0, 0]}, ...]}
//   "at" is a percent of the start track (0..1) or a point [x, y, z]; "offset" [x, y, z] may be
//   left out; further fields belong to the object's type (PlacedObjectRegistry). "objects" may
//   be left out.
// - heads.json and headgroups.json: the kinds of head and the collection (HeadsContent.h), and
//   the designer fields of the levels' "PlaceholderHead" objects.
// - levels/rewards.json: {"rewards": [100, 125, ...]}: coins paid by level index.
// - levels/guns.json: {"tables": {"starter": [{"gun": "<gun template>", "cost": 0}, ...]}}: gun
//   models by cost, named from the built-in gun models (GunTemplates.h); every table holds at
//   least one gun.
// - config/<Asset>.json: the designer values of each configuration asset with fields, every
//   field required, named as in the asset's header: PursueServiceConfig, FightServiceConfig,
//   SlowDownCharacterConfig, RateUsServiceConfig, RewardPraiseConfig, CoinsCollectorConfig,
//   ShootLine (the runner's shoot line), HeadConfig and HeadViewConfig (shared by every head;
//   the heads' shouts are the game's Shout sound, not part of the file).
//   Assets without designer fields have no file (the scene makes them as before).
//
// Contract:
// - LoadGameContent never throws on bad data: every problem of every file is in Problems, and
//   what could be read is returned (a level with a problem is left out of its lists; an asset
//   with a problem keeps its built-in values). Content with problems must not be played.
// - The level templates keep their gun tables alive; the gun templates of the registry must
//   outlive the content.
// - ValidateContent runs the same checks and also builds every level once in a scratch scene.

#include <memory>
#include <vector>

#include "game/content/ContentProblem.h"
#include "game/content/PlacedObjectRegistry.h"

namespace Zorbit {

class CoinsCollectorConfig;
class ContentFiles;
class FightServiceConfig;
struct HeadConfig;
class HeadViewConfig;
struct GameSoundsConfig;
struct HeadsContent;
class LevelsRewardStorage;
class LevelsStoragesStorage;
class PursueServiceConfig;
class RateUsServiceConfig;
class RewardPraiseConfig;
class SlowDownCharacterConfig;
class ShootFXServiceConfig;
struct ShootLineSettings;
class UpgradePlayerServiceConfig;
class UpgradesStorageConfig;

struct ConfigurationContent {
    std::unique_ptr<PursueServiceConfig> Pursue;
    std::unique_ptr<FightServiceConfig> Fight;
    std::unique_ptr<SlowDownCharacterConfig> SlowDown;
    std::unique_ptr<RateUsServiceConfig> RateUs;
    std::unique_ptr<RewardPraiseConfig> RewardPraise;
    std::unique_ptr<CoinsCollectorConfig> CoinsCollector;
    std::unique_ptr<GameSoundsConfig> Sounds;
    std::unique_ptr<UpgradesStorageConfig> Upgrades;
    std::unique_ptr<UpgradePlayerServiceConfig> UpgradeOffer;
    std::unique_ptr<ShootLineSettings> ShootLine;
    std::unique_ptr<HeadConfig> Head;
    std::unique_ptr<HeadViewConfig> HeadView;
    std::unique_ptr<ShootFXServiceConfig> ShootFX;

    ConfigurationContent();
    ~ConfigurationContent();
    ConfigurationContent(ConfigurationContent&&) noexcept;
    ConfigurationContent& operator=(ConfigurationContent&&) noexcept;
};

struct GameContent {
    std::unique_ptr<LevelsStoragesStorage> Levels;
    std::unique_ptr<LevelsRewardStorage> Rewards;
    // The kinds of head and the head groups; the levels' placeholders were checked against them.
    std::unique_ptr<HeadsContent> Heads;
    ConfigurationContent Config;
    std::vector<ContentProblem> Problems;

    GameContent();
    ~GameContent();
    GameContent(GameContent&&) noexcept;
    GameContent& operator=(GameContent&&) noexcept;
};

GameContent LoadGameContent(const ContentFiles& files,
                            const ContentRegistry& registry = DefaultContentRegistry());

std::vector<ContentProblem> ValidateContent(
    const ContentFiles& files, const ContentRegistry& registry = DefaultContentRegistry());

}  // namespace Zorbit
