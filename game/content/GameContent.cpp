#include "game/content/GameContent.h"

#include "game/meta/UpgradePlayerServiceConfig.h"
#include "game/meta/UpgradesStorageConfig.h"
#include "game/presentation/GameSounds.h"

#include <exception>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/character/SlowDownCharacterConfig.h"
#include "game/content/ContentReaders.h"
#include "game/content/ContentValidator.h"
#include "game/content/HeadsContent.h"
#include "game/heads/Head.h"
#include "game/heads/HeadConfig.h"
#include "game/heads/PursueServiceConfig.h"
#include "game/heads/view/HeadViewConfig.h"
#include "game/level/LevelsRewardStorage.h"
#include "game/level/LevelsStoragesStorage.h"
#include "game/levelend/FightServiceConfig.h"
#include "game/services/RateUsServiceConfig.h"
#include "game/shooting/ShootLineSettings.h"
#include "game/track/CoinsCollectorConfig.h"
#include "game/ui/RewardPraiseConfig.h"

namespace Zorbit {

namespace {

// A head template carrying the kind's identity.
HeadTemplate MakeHeadTemplate(const HeadDescription& description) {
    const int id = description.ID;
    return HeadTemplate{
        id, Engine::Template("Head " + description.Name, [id](Engine::GameObject& root) {
            root.AddComponent<Head>()._id = id;
        })};
}

GameContent Load(const ContentFiles& files, const ContentRegistry& registry,
                 std::vector<std::pair<std::string, Engine::Template>>& built) {
    ContentValidator validator(files);
    GameContent content;
    ReadConfiguration(validator, content.Config);
    content.Heads = ReadHeads(validator, HeadTemplateMaker(MakeHeadTemplate));
    ContentRegistry withHeads = registry;
    RegisterPlaceholderHeads(withHeads.Objects, *content.Heads);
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
      HeadView(std::make_unique<HeadViewConfig>()) {}
ConfigurationContent::~ConfigurationContent() = default;
ConfigurationContent::ConfigurationContent(ConfigurationContent&&) noexcept = default;
ConfigurationContent& ConfigurationContent::operator=(ConfigurationContent&&) noexcept = default;

GameContent::GameContent() = default;
GameContent::~GameContent() = default;
GameContent::GameContent(GameContent&&) noexcept = default;
GameContent& GameContent::operator=(GameContent&&) noexcept = default;

GameContent LoadGameContent(const ContentFiles& files, const ContentRegistry& registry) {
    std::vector<std::pair<std::string, Engine::Template>> built;
    return Load(files, registry, built);
}

std::vector<ContentProblem> ValidateContent(const ContentFiles& files,
                                            const ContentRegistry& registry) {
    std::vector<std::pair<std::string, Engine::Template>> built;
    GameContent content = Load(files, registry, built);
    // A level that reads well must also build: its placed objects run here for the first time.
    for (const auto& [file, level] : built) {
        Engine::Scene scratch;
        try {
            scratch.Instantiate(level);
        } catch (const std::exception& error) {
            content.Problems.push_back(
                {file, "", std::string("the level cannot be built: ") + error.what(), ""});
        }
    }
    return std::move(content.Problems);
}

}  // namespace Zorbit
