// The configuration files: config/<Asset>.json, one per asset with designer fields.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/SoundBank.h"

#include "game/character/SlowDownCharacterConfig.h"
#include "game/content/ContentReaders.h"
#include "game/content/ContentValidator.h"
#include "game/content/GameContent.h"
#include "game/heads/PursueServiceConfig.h"
#include "game/levelend/FightServiceConfig.h"
#include "game/meta/UpgradePlayerServiceConfig.h"
#include "game/meta/UpgradesStorageConfig.h"
#include "game/presentation/GameSounds.h"
#include "game/services/RateUsServiceConfig.h"
#include "game/track/CoinsCollectorConfig.h"
#include "game/ui/RewardPraiseConfig.h"

namespace Zorbit {

namespace {

constexpr float kHuge = 1.0e6f;

// Reads config/<name>.json into a copy of the asset and keeps the copy only when the file had
// no problem, so an asset is never half-read.
template <class Asset, class Fields>
void ReadAsset(ContentValidator& validator, const std::string& name, std::unique_ptr<Asset>& asset,
               Fields fields) {
    auto root = validator.Open("config/" + name + ".json");
    if (!root || !root->ExpectObject("an object of " + name + " fields")) return;
    const std::size_t before = validator.Count();
    Asset values = *asset;
    fields(*root, values);
    if (validator.Count() == before) *asset = std::move(values);
}

void ReadAlign(const ContentNode& root, PursueServiceConfig::HeadsAlign& align) {
    using Align = PursueServiceConfig::HeadsAlign;
    const std::pair<const char*, Align> names[] = {
        {"Center", Align::Center}, {"Left", Align::Left}, {"Right", Align::Right}};
    std::string text;
    auto field = root.Field("Align", "\"Center\", \"Left\" or \"Right\"");
    if (!field || !field->Get(text)) return;
    for (const auto& [name, value] : names) {
        if (text == name) {
            align = value;
            return;
        }
    }
    field->Problem("unknown alignment \"" + text + "\"", "\"Center\", \"Left\" or \"Right\"");
}

// config/GameSounds.json: every sound record of the game, each a list of synthesized sounds.
void ReadSounds(const ContentNode& root, GameSoundsConfig& asset) {
    const std::vector<std::string> bank = Engine::SoundBank::Names();
    std::string bankNames;
    for (const std::string& name : bank) bankNames += (bankNames.empty() ? "" : ", ") + name;
    const std::string list = "a list of synthesized sound names";
    for (auto it = root.Json().begin(); it != root.Json().end(); ++it) {
        if (asset.Records.count(it.key()) == 0) {
            root.OptionalField(it.key())->Problem("unknown sound record \"" + it.key() + "\"",
                                                  "one of the game's sound records");
        }
    }
    for (auto& [record, names] : asset.Records) {
        auto field = root.Field(record, list);
        if (!field || !field->ExpectArray(list)) continue;
        std::vector<std::string> read;
        for (const ContentNode& element : field->Elements()) {
            std::string name;
            if (!element.Get(name)) continue;
            if (std::find(bank.begin(), bank.end(), name) == bank.end()) {
                element.Problem("unknown synthesized sound \"" + name + "\"",
                                "one of " + bankNames);
                continue;
            }
            read.push_back(std::move(name));
        }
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
        if (!element.ExpectObject("{\"Price\": coins, \"Value\": bonus 0..1}")) continue;
        element.OnlyFields({"Price", "Value"});
        UpgradeConfig::Data record;
        element.Read("Price", record.Price, 0, 1'000'000'000);
        element.Read("Value", record.Value, 0.0f, 1.0f);
        data.push_back(record);
    }
    if (data.empty()) field->Problem("has no records", "at least one record");
    table = UpgradeConfig(std::move(data));
}

}  // namespace

void ReadConfiguration(ContentValidator& validator, ConfigurationContent& config) {
    ReadAsset(validator, "GameSounds", config.Sounds, ReadSounds);
    ReadAsset(validator, "UpgradesStorageConfig", config.Upgrades,
              [](const ContentNode& root, UpgradesStorageConfig& asset) {
                  root.OnlyFields({"Distance", "Rate"});
                  ReadUpgradeTable(root, "Distance", asset._upgrades[PlayerUpgrade::Distance]);
                  ReadUpgradeTable(root, "Rate", asset._upgrades[PlayerUpgrade::Rate]);
              });
    ReadAsset(validator, "UpgradePlayerServiceConfig", config.UpgradeOffer,
              [](const ContentNode& root, UpgradePlayerServiceConfig& asset) {
                  root.OnlyFields({"AvailableFromLevel"});
                  int level = 0;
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
                  root.Read("SlowDownUpdateInterval", asset.SlowDownUpdateInterval, 0.001f, kHuge);
                  root.Read("MinMaxSlowDownDistance", asset.MinMaxSlowDownDistance);
                  root.Read("SlowDownFactorCurve", asset.SlowDownFactorCurve);
              });
    ReadAsset(validator, "RateUsServiceConfig", config.RateUs,
              [](const ContentNode& root, RateUsServiceConfig& asset) {
                  root.OnlyFields({"ShowOnLevel"});
                  root.Read("ShowOnLevel", asset.ShowOnLevel, 0);
              });
    ReadAsset(validator, "RewardPraiseConfig", config.RewardPraise,
              [](const ContentNode& root, RewardPraiseConfig& asset) {
                  root.OnlyFields({"Praises"});
                  auto list = root.Field("Praises", "a list of texts");
                  if (!list || !list->ExpectArray("a list of texts")) return;
                  std::vector<std::string> praises;
                  for (const ContentNode& element : list->Elements()) {
                      std::string praise;
                      if (element.Get(praise)) praises.push_back(std::move(praise));
                  }
                  if (praises.empty()) list->Problem("no praise", "at least one text");
                  asset = RewardPraiseConfig(std::move(praises));
              });
    ReadAsset(validator, "CoinsCollectorConfig", config.CoinsCollector,
              [](const ContentNode& root, CoinsCollectorConfig& asset) {
                  root.OnlyFields({"FlyDuration"});
                  root.Read("FlyDuration", asset.FlyDuration, 0.0f, kHuge);
              });
}

}  // namespace Zorbit
