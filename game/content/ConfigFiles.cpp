// The configuration files: config/<Asset>.json, one per asset with designer fields.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/SoundBank.h"

#include "engine/physics/LayerMask.h"
#include "game/character/SlowDownCharacterConfig.h"
#include "game/content/ContentReaders.h"
#include "game/content/ContentValidator.h"
#include "game/content/GameContent.h"
#include "game/heads/HeadConfig.h"
#include "game/heads/PursueServiceConfig.h"
#include "game/heads/view/HeadViewConfig.h"
#include "game/levelend/FightServiceConfig.h"
#include "game/meta/UpgradePlayerServiceConfig.h"
#include "game/meta/UpgradesStorageConfig.h"
#include "game/presentation/GameSounds.h"
#include "game/presentation/ShootFXServiceConfig.h"
#include "game/services/RateUsServiceConfig.h"
#include "game/shooting/GameLayers.h"
#include "game/shooting/ShootLineSettings.h"
#include "game/track/CoinsCollectorConfig.h"
#include "game/ui/RewardPraiseConfig.h"

namespace Zorbit {

namespace {

// Upper limit for fields where just the lower limit has a meaning of its own.
constexpr float kHuge = 1.0e6f;

// Reads config/<name>.json into a copy of the asset and keeps the copy only when the file had
// no problem, so an asset is never half-read.
template <class Asset, class Fields>
void ReadAsset(ContentValidator& validator, const std::string& name, std::unique_ptr<Asset>& asset,
               Fields fields) {
    // A file that doesn't open, or whose root is not an object, leaves the asset with the values
    // it had.
    auto root = validator.Open("config/" + name + ".json");
    if (!root || !root->ExpectObject("an object of " + name + " fields")) return;
    // The field readers report to the validator instead of returning a result, and the validator
    // is shared by all files, so only the change in its count tells about this one. With 3
    // problems from earlier files, a count still at 3 keeps the copy and a count of 4 drops it.
    const std::size_t before = validator.Count();
    // The asset must already exist, because its current values are the starting point: a field
    // that a reader leaves alone keeps its value.
    Asset values = *asset;
    fields(*root, values);
    if (validator.Count() == before) *asset = std::move(values);
}

void ReadAlign(const ContentNode& root, PursueServiceConfig::HeadsAlign& align) {
    using Align = PursueServiceConfig::HeadsAlign;
    // The table is what makes a name usable in the file. A new alignment needs a row here and a
    // mention in the expected text below, which is written by hand.
    const std::pair<const char*, Align> names[] = {
        {"Center", Align::Center}, {"Left", Align::Left}, {"Right", Align::Right}};
    if (auto field = root.Field("Align", "\"Center\", \"Left\" or \"Right\"")) {
        ReadNamed(*field, names, align);
    }
}

// config/GameSounds.json: every sound record of the game, each a list of synthesized sounds.
void ReadSounds(const ContentNode& root, GameSoundsConfig& asset) {
    // Fetched once for the whole file; the names serve both the check of each entry and the list
    // shown in the problem text.
    const std::vector<std::string> bank = Engine::SoundBank::Names();
    std::string bankNames;
    // The separator goes before every name but the first, so two names a and b become "a, b".
    for (const std::string& name : bank) bankNames += (bankNames.empty() ? "" : ", ") + name;
    const std::string list = "a list of synthesized sound names";
    // The accepted keys are the records of the asset itself, not a fixed list, so unknown ones are
    // looked for by hand here where the other readers call OnlyFields.
    for (auto it = root.Json().begin(); it != root.Json().end(); ++it) {
        if (asset.Records.count(it.key()) == 0) {
            // The key has just been read from this same object, so the field is known to be
            // present.
            root.OptionalField(it.key())->Problem("unknown sound record \"" + it.key() + "\"",
                                                  "one of the game's sound records");
        }
    }
    // Goes through the asset's records, not the file's keys, so a record that the file leaves out
    // is still asked for.
    for (auto& [record, names] : asset.Records) {
        auto field = root.Field(record, list);
        // Moves on to the next record instead of leaving, so one bad record doesn't hide the
        // problems of those after it.
        if (!field || !field->ExpectArray(list)) continue;
        std::vector<std::string> read;
        for (const ContentNode& element : field->Elements()) {
            std::string name;
            if (!element.Get(name)) continue;
            // The name must match a bank entry exactly, including its case. A wrong one is
            // reported and left out, and the check goes on with the next element.
            if (std::find(bank.begin(), bank.end(), name) == bank.end()) {
                element.Problem("unknown synthesized sound \"" + name + "\"",
                                "one of " + bankNames);
                continue;
            }
            read.push_back(std::move(name));
        }
        // A list that lost a wrong name is stored as well, but the problem reported for it makes
        // ReadAsset drop the whole copy. An empty list is no problem here and gives a record
        // without sounds, unlike the praise and layer lists, which need an entry.
        names = std::move(read);
    }
}

// One upgrade's table: records of the coins that buy the next level and the bonus of a level.
void ReadUpgradeTable(const ContentNode& root, const char* key, UpgradeConfig& table) {
    const std::string expected = "a list of {\"Price\": coins, \"Value\": bonus 0..1}";
    auto field = root.Field(key, expected);
    if (!field || !field->ExpectArray(expected)) return;
    std::vector<UpgradeConfig::Data> data;
    for (const ContentNode& element : field->Elements()) {
        // An element of the wrong kind is skipped, so the remaining records are still checked in
        // the same run.
        if (!element.ExpectObject("{\"Price\": coins, \"Value\": bonus 0..1}")) continue;
        element.OnlyFields({"Price", "Value"});
        UpgradeConfig::Data record;
        // The highest price, 1'000'000'000, still fits a signed 32-bit integer, whose maximum is
        // 2'147'483'647.
        element.Read("Price", record.Price, 0, 1'000'000'000);
        element.Read("Value", record.Value, 0.0f, 1.0f);
        // Added even when one of its fields was refused; the reported problem already keeps this
        // table out of the real asset.
        data.push_back(record);
    }
    // Tested on the records gathered, not on the array's length, so a list such as [1, 2], which
    // holds no objects, is reported here too.
    if (data.empty()) field->Problem("has no records", "at least one record");
    table = UpgradeConfig(std::move(data));
}

// A range [min, max] with min <= max.
void ReadRange(const ContentNode& root, const char* key, glm::vec2& range, float lowest) {
    auto field = root.Field(key, "[min, max]");
    // Read into a local first, so the caller's range changes only when both ends have passed the
    // checks.
    glm::vec2 read{0.0f};
    if (!field || !field->Get(read)) return;
    // Checking min against the lowest value covers max as well, since max may not be below min.
    // With a lowest value of 0, [2, 5] passes, [-1, 5] fails the first test and [5, 2] the second.
    // Equal ends such as [3, 3] are accepted.
    if (read.x < lowest || read.y < read.x) {
        field->Problem("is not a range",
                       "[min, max] with " + std::to_string(lowest) + " <= min <= max");
        return;
    }
    range = read;
}

void ReadShootLine(const ContentNode& root, ShootLineSettings& asset) {
    root.OnlyFields(
        {"RaycastLinesCount", "MinMaxDistance", "MinMaxAngle", "MinMaxCooldown", "Layers"});
    root.Read("RaycastLinesCount", asset.RaycastLinesCount, 2, 64);
    ReadRange(root, "MinMaxDistance", asset.MinMaxDistance, 0.0f);
    ReadRange(root, "MinMaxAngle", asset.MinMaxAngle, 0.0f);
    // Unlike the distance and the angle, the cooldown can't be 0: its smallest accepted value is
    // 0.001.
    ReadRange(root, "MinMaxCooldown", asset.MinMaxCooldown, 0.001f);
    const std::string expected = "a list of layer names";
    auto layers = root.Field("Layers", expected);
    if (!layers || !layers->ExpectArray(expected)) return;
    // Has to come before the lookups below, so that NameToLayer knows the game's own layer names.
    GameLayers::NameLayers();
    std::vector<std::string> names;
    for (const ContentNode& element : layers->Elements()) {
        std::string name;
        if (!element.Get(name)) continue;
        // A negative number means that no layer has this name. The number serves just for this
        // check.
        if (Engine::LayerMask::NameToLayer(name) < 0) {
            element.Problem(
                "unknown layer \"" + name + "\"",
                "a layer of the game (\"" + std::string(GameLayers::ShootableName) + "\")");
            continue;
        }
        names.push_back(std::move(name));
    }
    if (names.empty()) layers->Problem("names no layer", "at least one layer the rays see");
    // The asset keeps layer names, not numbers, so whoever uses the settings has to turn them into
    // layers.
    asset.Layers = std::move(names);
}

void ReadEase(const ContentNode& node, Engine::Ease& ease) {
    using Engine::Ease;
    // An ease can be named in a file only when it has a row here, whatever else the tween library
    // offers. The spelling on the left is the one the files must use.
    const std::pair<const char*, Ease> names[] = {
        {"Linear", Ease::Linear},       {"InQuad", Ease::InQuad},
        {"OutQuad", Ease::OutQuad},     {"InCubic", Ease::InCubic},
        {"OutCubic", Ease::OutCubic},   {"InOutCubic", Ease::InOutCubic},
        {"InOutSine", Ease::InOutSine}, {"OutBack", Ease::OutBack},
        {"OutBounce", Ease::OutBounce}};
    ReadNamed(node, names, ease);
}

void ReadBlink(const ContentNode& root, const char* key, HeadViewConfig::BlinkData& blink) {
    const std::string expected = "{\"Color\": colour, \"Ease\": ease name}";
    auto field = root.Field(key, expected);
    // A missing blink, or one that isn't an object, leaves the blink's colour and ease as they
    // were.
    if (!field || !field->ExpectObject(expected)) return;
    field->OnlyFields({"Color", "Ease"});
    field->Read("Color", blink.Color);
    // The ease is written as a name and so goes through the table in ReadEase, while the colour is
    // read directly.
    if (auto ease = field->Field("Ease", "an ease name")) ReadEase(*ease, blink.Ease);
}

void ReadHeadConfig(const ContentNode& root, HeadConfig& asset) {
    // Each name stands here and again in a Read below, and the two have to be kept in step. A
    // field that is read but not listed would be reported as unknown; one that is listed but not
    // read would be accepted and have no effect.
    root.OnlyFields({"ChewPhaseDuration",   "ChewCount",
                     "ShakeAfreshInterval", "EvolveDuration",
                     "EvolveAddScale",      "DamageTakeDuration",
                     "JumpToPursueHeight",  "JumpToPursueDuration",
                     "ScaleInPursue",       "PursueMoveSpeed",
                     "PursueRotationSpeed", "JumpFrequency",
                     "JumpHeight",          "FightScale",
                     "StunnedForcePower",   "StunnedForceFrictionFactor",
                     "FightRotationSpeed",  "FightMoveSpeed",
                     "DeathPunchDuration",  "DeathPunchPower",
                     "DeathFadeOffset",     "DeathFadeDuration",
                     "BannerShowDuration",  "BannerHideDuration"});
    root.Read("ChewPhaseDuration", asset.ChewPhaseDuration, 0.0f, kHuge);
    root.Read("ChewCount", asset.ChewCount, 0, 100);
    root.Read("ShakeAfreshInterval", asset.ShakeAfreshInterval, 0.0f, kHuge);
    root.Read("EvolveDuration", asset.EvolveDuration, 0.0f, kHuge);
    root.Read("EvolveAddScale", asset.EvolveAddScale, 0.0f, kHuge);
    root.Read("DamageTakeDuration", asset.DamageTakeDuration, 0.0f, kHuge);
    root.Read("JumpToPursueHeight", asset.JumpToPursueHeight, 0.0f, kHuge);
    // This duration has to be above 0, where the other durations of this asset may be 0 and so
    // switch to an instant change.
    root.Read("JumpToPursueDuration", asset.JumpToPursueDuration, 0.001f, kHuge);
    // Read without limits, as is FightScale below, so this reader sets no range for either scale.
    root.Read("ScaleInPursue", asset.ScaleInPursue);
    root.Read("PursueMoveSpeed", asset.PursueMoveSpeed, 0.0f, kHuge);
    root.Read("PursueRotationSpeed", asset.PursueRotationSpeed, 0.0f, kHuge);
    root.Read("JumpFrequency", asset.JumpFrequency, 0.0f, kHuge);
    root.Read("JumpHeight", asset.JumpHeight, 0.0f, kHuge);
    root.Read("FightScale", asset.FightScale);
    root.Read("StunnedForcePower", asset.StunnedForcePower, 0.0f, kHuge);
    // The factor is kept above 0 by the same small limit as the jump duration.
    root.Read("StunnedForceFrictionFactor", asset.StunnedForceFrictionFactor, 0.001f, kHuge);
    root.Read("FightRotationSpeed", asset.FightRotationSpeed, 0.0f, kHuge);
    root.Read("FightMoveSpeed", asset.FightMoveSpeed, 0.0f, kHuge);
    root.Read("DeathPunchDuration", asset.DeathPunchDuration, 0.0f, kHuge);
    root.Read("DeathPunchPower", asset.DeathPunchPower, 0.0f, kHuge);
    root.Read("DeathFadeOffset", asset.DeathFadeOffset, 0.0f, kHuge);
    root.Read("DeathFadeDuration", asset.DeathFadeDuration, 0.0f, kHuge);
    root.Read("BannerShowDuration", asset.BannerShowDuration, 0.0f, kHuge);
    root.Read("BannerHideDuration", asset.BannerHideDuration, 0.0f, kHuge);
}

void ReadHeadViewConfig(const ContentNode& root, HeadViewConfig& asset) {
    root.OnlyFields({"EvolveBlink", "DegradeBlink", "DamageBlink", "ShakeDuration", "ShakeStrength",
                     "ShakeVibrato", "ShakeMaxDelay"});
    // The three blinks share one reader and one form; the key picks the part of the file and the
    // last argument the field it fills.
    ReadBlink(root, "EvolveBlink", asset._evolveBlink);
    ReadBlink(root, "DegradeBlink", asset._degradeBlink);
    ReadBlink(root, "DamageBlink", asset._damageBlink);
    // Has to be above 0, while the largest delay below may be 0.
    root.Read("ShakeDuration", asset.ShakeDuration, 0.001f, kHuge);
    root.Read("ShakeStrength", asset.ShakeStrength);
    root.Read("ShakeVibrato", asset.ShakeVibrato, 0, 100);
    root.Read("ShakeMaxDelay", asset.ShakeMaxDelay, 0.0f, kHuge);
}

}  // namespace

// Reads each asset on its own: a problem in one file leaves that asset at its earlier values and
// doesn't stop the others, and the validator gathers the problems of the whole run. Every asset
// pointer in the config must be set before the call, because ReadAsset starts from a copy of the
// object behind it.
void ReadConfiguration(ContentValidator& validator, ConfigurationContent& config) {
    ReadAsset(validator, "GameSounds", config.Sounds, ReadSounds);
    ReadAsset(validator, "UpgradesStorageConfig", config.Upgrades,
              [](const ContentNode& root, UpgradesStorageConfig& asset) {
                  root.OnlyFields({"Distance", "Rate"});
                  // Both tables belong to one asset and are filled on its copy, so a problem in
                  // Rate also discards a Distance table that was read without one.
                  ReadUpgradeTable(root, "Distance", asset._upgrades[PlayerUpgrade::Distance]);
                  ReadUpgradeTable(root, "Rate", asset._upgrades[PlayerUpgrade::Rate]);
              });
    ReadAsset(validator, "UpgradePlayerServiceConfig", config.UpgradeOffer,
              [](const ContentNode& root, UpgradePlayerServiceConfig& asset) {
                  root.OnlyFields({"AvailableFromLevel"});
                  int level = 0;
                  // Goes through a local int and is assigned only after a successful read, so a
                  // refused value never reaches the field.
                  if (root.Read("AvailableFromLevel", level, 0, 1'000'000)) {
                      asset.AvailableFromLevel = level;
                  }
              });
    ReadAsset(validator, "PursueServiceConfig", config.Pursue,
              [](const ContentNode& root, PursueServiceConfig& asset) {
                  root.OnlyFields({"DistanceBetweenHeads", "OffsetFromCharacter", "HeadInRow",
                                   "FollowToCharacter", "Align"});
                  root.Read("DistanceBetweenHeads", asset.DistanceBetweenHeads);
                  root.Read("OffsetFromCharacter", asset.OffsetFromCharacter, 0.0f, kHuge);
                  // A row holds at least one head; 0 is refused.
                  root.Read("HeadInRow", asset.HeadInRow, 1, 100);
                  root.Read("FollowToCharacter", asset.FollowToCharacter);
                  ReadAlign(root, asset.Align);
              });
    ReadAsset(
        validator, "FightServiceConfig", config.Fight,
        [](const ContentNode& root, FightServiceConfig& asset) {
            root.OnlyFields({"PrepareFightJumpPower", "PrepareFightJumpDuration",
                             "FightTargetPointMoveSpeed", "AvoidRadiusAddictiveFactor"});
            root.Read("PrepareFightJumpPower", asset.PrepareFightJumpPower, 0.0f, kHuge);
            root.Read("PrepareFightJumpDuration", asset.PrepareFightJumpDuration, 0.0f, kHuge);
            root.Read("FightTargetPointMoveSpeed", asset.FightTargetPointMoveSpeed, 0.0f, kHuge);
            root.Read("AvoidRadiusAddictiveFactor", asset.AvoidRadiusAddictiveFactor, 0.0f, kHuge);
        });
    ReadAsset(validator, "SlowDownCharacterConfig", config.SlowDown,
              [](const ContentNode& root, SlowDownCharacterConfig& asset) {
                  root.OnlyFields(
                      {"SlowDownUpdateInterval", "MinMaxSlowDownDistance", "SlowDownFactorCurve"});
                  // This becomes the period of the repeating timer in
                  // SlowDownCharacterService::Start, so the limit keeps it above 0.
                  root.Read("SlowDownUpdateInterval", asset.SlowDownUpdateInterval, 0.001f, kHuge);
                  root.Read("MinMaxSlowDownDistance", asset.MinMaxSlowDownDistance);
                  root.Read("SlowDownFactorCurve", asset.SlowDownFactorCurve);
              });
    ReadAsset(validator, "RateUsServiceConfig", config.RateUs,
              [](const ContentNode& root, RateUsServiceConfig& asset) {
                  root.OnlyFields({"ShowOnLevel"});
                  // Just a lower limit is given, so this reader sets no highest level.
                  root.Read("ShowOnLevel", asset.ShowOnLevel, 0);
              });
    ReadAsset(validator, "RewardPraiseConfig", config.RewardPraise,
              [](const ContentNode& root, RewardPraiseConfig& asset) {
                  root.OnlyFields({"Praises"});
                  auto list = root.Field("Praises", "a list of texts");
                  // Leaves only this lambda; ReadConfiguration goes on with the next asset.
                  if (!list || !list->ExpectArray("a list of texts")) return;
                  std::vector<std::string> praises;
                  for (const ContentNode& element : list->Elements()) {
                      std::string praise;
                      // Elements that aren't texts are left out, so the emptiness test below
                      // counts just the usable ones.
                      if (element.Get(praise)) praises.push_back(std::move(praise));
                  }
                  if (praises.empty()) list->Problem("no praise", "at least one text");
                  // The config is rebuilt as a whole from the new list. An empty list gets this
                  // far too, but the problem reported above keeps it out of the real asset.
                  asset = RewardPraiseConfig(std::move(praises));
              });
    ReadAsset(validator, "CoinsCollectorConfig", config.CoinsCollector,
              [](const ContentNode& root, CoinsCollectorConfig& asset) {
                  root.OnlyFields({"CoinJumpHeight", "CoinJumpDuration", "CoinCollectDuration",
                                   "CoinCollectPlaneDistance", "CoinCollectScaleCurve"});
                  root.Read("CoinJumpHeight", asset.CoinJumpHeight, 0.0f, kHuge);
                  root.Read("CoinJumpDuration", asset.CoinJumpDuration, 0.0f, kHuge);
                  root.Read("CoinCollectDuration", asset.CoinCollectDuration, 0.0f, kHuge);
                  root.Read("CoinCollectPlaneDistance", asset.CoinCollectPlaneDistance, 0.0f,
                            kHuge);
                  root.Read("CoinCollectScaleCurve", asset.CoinCollectScaleCurve);
              });
    // The name given here is the file's, config/ShootLine.json, and not that of the type,
    // ShootLineSettings. Renaming the type therefore doesn't move the file.
    ReadAsset(validator, "ShootLine", config.ShootLine, ReadShootLine);
    ReadAsset(validator, "HeadConfig", config.Head, ReadHeadConfig);
    ReadAsset(validator, "HeadViewConfig", config.HeadView, ReadHeadViewConfig);
    // The shout and praise distances; the sounds are the game's sound records, not in the file.
    ReadAsset(validator, "ShootFXServiceConfig", config.ShootFX,
              [](const ContentNode& root, ShootFXServiceConfig& asset) {
                  root.OnlyFields(
                      {"MinMaxShoutFrontDistance", "MinMaxShoutBackDistance", "PraiseDistance"});
                  // A pair in falling order, such as [8, 3], is refused by ReadRange, and the
                  // other distances in this file are then dropped with it.
                  ReadRange(root, "MinMaxShoutFrontDistance", asset.MinMaxShoutFrontDistance, 0.0f);
                  ReadRange(root, "MinMaxShoutBackDistance", asset.MinMaxShoutBackDistance, 0.0f);
                  root.Read("PraiseDistance", asset.PraiseDistance, 0.0f, kHuge);
              });
}

}  // namespace Zorbit
