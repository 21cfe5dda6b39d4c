/*
 * Turns the content files into one GameContent value. A single ContentValidator passes through the
 * readers and collects their problems, which are taken from it at the end. The readers run in
 * dependency order: configuration feeds the head templates, heads feed the shop and the
 * placeholder objects, and levels follow the object types they place. Both public functions share
 * this loading path; validation also keeps the built level templates and instantiates each in a
 * scene of its own.
 */
#include "game/content/GameContent.h"

#include "game/meta/UpgradePlayerServiceConfig.h"
#include "game/meta/UpgradesStorageConfig.h"
#include "game/presentation/GameSounds.h"
#include "game/presentation/ShootFXServiceConfig.h"

#include <exception>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/character/SlowDownCharacterConfig.h"
#include "game/content/ContentReaders.h"
#include "game/content/ContentValidator.h"
#include "game/content/GateFiles.h"
#include "game/content/HeadsContent.h"
#include "game/content/SharedFont.h"
#include "game/heads/HeadAssets.h"
#include "game/heads/HeadConfig.h"
#include "game/heads/HeadTemplateBuilder.h"
#include "game/heads/PursueServiceConfig.h"
#include "game/heads/view/HeadViewConfig.h"
#include "game/level/LevelsRewardStorage.h"
#include "game/level/LevelsStoragesStorage.h"
#include "game/levelend/FightServiceConfig.h"
#include "game/services/RateUsServiceConfig.h"
#include "game/shooting/ShootLineSettings.h"
#include "game/track/CoinsCollectorConfig.h"
#include "game/ui/HeadBannerTemplates.h"
#include "game/ui/RewardPraiseConfig.h"

namespace Zorbit {

namespace {

GameContent Load(const ContentFiles& files, const ContentRegistry& registry,
                 std::vector<std::pair<std::string, Engine::Template>>& built) {
    ContentValidator validator(files);
    GameContent content;
    ReadConfiguration(validator, content.Config);
    // These raw pointers stay good after the content is returned, because moving a unique_ptr
    // leaves the object it owns at the same address.
    HeadAssets heads{content.Config.Head.get(), content.Config.HeadView.get(), HeadBannerTemplate(),
                     RewardHeadBannerTemplate()};
    content.Heads = ReadHeads(validator, [heads](const HeadDescription& description) {
        return BuildHeadTemplate(description, heads);
    });
    ReadHeadsShop(validator, *content.Heads);
    // The types checked against other files; a caller that registered one keeps its own.
    ContentRegistry withHeads = registry;
    if (!withHeads.Heads) withHeads.Heads = content.Heads.get();
    if (!withHeads.Objects.Find("PlaceholderHead")) {
        // The builder registered here refers to *content.Heads, and it goes into the local copy,
        // so the caller's registry is unchanged.
        RegisterPlaceholderHeads(withHeads.Objects, *content.Heads);
    }
    // The load sits in the initializer of the if, so the dictionary file is read and its problems
    // are reported even when the caller registered a "Gate" of its own.
    if (auto gates = LoadGateViewAssets(validator, SharedFont()); !withHeads.Objects.Find("Gate")) {
        if (gates) {
            RegisterGateObjects(withHeads.Objects, *gates);
        } else {
            RegisterGatesLeftOut(withHeads.Objects);
        }
    }
    // The placeholder and gate types must be registered by now, because the levels' objects are
    // looked up in this registry.
    content.Levels = ReadLevelLists(validator, withHeads, built);
    content.Rewards = ReadRewards(validator);
    content.Problems = validator.TakeProblems();
    return content;
}

}  // namespace

ConfigurationContent::ConfigurationContent()
    : Pursue(std::make_unique<PursueServiceConfig>()),
      Fight(std::make_unique<FightServiceConfig>()),
      SlowDown(std::make_unique<SlowDownCharacterConfig>()),
      RateUs(std::make_unique<RateUsServiceConfig>()),
      RewardPraise(std::make_unique<RewardPraiseConfig>()),
      CoinsCollector(std::make_unique<CoinsCollectorConfig>()),
      Sounds(std::make_unique<GameSoundsConfig>(GameSoundsConfig::Defaults())),
      Upgrades(std::make_unique<UpgradesStorageConfig>()),
      UpgradeOffer(std::make_unique<UpgradePlayerServiceConfig>()),
      ShootLine(std::make_unique<ShootLineSettings>()),
      Head(std::make_unique<HeadConfig>()),
      HeadView(std::make_unique<HeadViewConfig>()),
      ShootFX(std::make_unique<ShootFXServiceConfig>()) {}
// Defaulted here and not in the header, which only forward-declares the owned types: destroying a
// unique_ptr needs the complete type.
ConfigurationContent::~ConfigurationContent() = default;
ConfigurationContent::ConfigurationContent(ConfigurationContent&&) noexcept = default;
ConfigurationContent& ConfigurationContent::operator=(ConfigurationContent&&) noexcept = default;

GameContent::GameContent() = default;
GameContent::~GameContent() = default;
GameContent::GameContent(GameContent&&) noexcept = default;
GameContent& GameContent::operator=(GameContent&&) noexcept = default;

GameContent LoadGameContent(const ContentFiles& files, const ContentRegistry& registry) {
    // The shared loader needs somewhere to put the file and template pairs; here they are dropped
    // on return.
    std::vector<std::pair<std::string, Engine::Template>> built;
    return Load(files, registry, built);
}

std::vector<ContentProblem> ValidateContent(const ContentFiles& files,
                                            const ContentRegistry& registry) {
    std::vector<std::pair<std::string, Engine::Template>> built;
    GameContent content = Load(files, registry, built);
    // A level that reads well must also build: its placed objects run here for the first time.
    for (const auto& [file, level] : built) {
        // A fresh scene per level keeps the objects of one level from meeting those of the level
        // before.
        Engine::Scene scratch;
        // A std::exception becomes a problem of that level's file, and the loop goes on, so one
        // run reports several failing levels.
        try {
            scratch.Instantiate(level);
        } catch (const std::exception& error) {
            content.Problems.push_back(
                {file, "", std::string("the level cannot be built: ") + error.what(), ""});
        }
    }
    // A member of a local is not moved implicitly on return, so without std::move the list would
    // be copied.
    return std::move(content.Problems);
}

}  // namespace Zorbit
