// The configuration files: config/<Asset>.json, one per asset with designer fields.

#include <utility>

#include "game/character/SlowDownCharacterConfig.h"
#include "game/content/ContentReaders.h"
#include "game/content/ContentValidator.h"
#include "game/content/GameContent.h"
#include "game/heads/PursueServiceConfig.h"
#include "game/levelend/FightServiceConfig.h"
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

}  // namespace

void ReadConfiguration(ContentValidator& validator, ConfigurationContent& config) {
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
