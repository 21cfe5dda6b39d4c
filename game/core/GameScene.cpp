/*
 * Builds the game's scene objects, hands them to the installers and runs the container through
 * registration, injection, start and disposal. Build creates the objects and links them by raw
 * pointers, with MainInstaller collecting those the bindings need. The configuration assets are
 * adjusted while they still belong to the content, then moved into the container. That makes the
 * order in the constructor matter: objects first, then configuration, scene bindings and
 * injection.
 */
#include "game/core/GameScene.h"

#include <stdexcept>
#include <string>
#include <utility>

#include <glm/vec4.hpp>

#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/storage/IKeyValueStore.h"
#include "engine/ui/EventSystem.h"
#include "framework/debug/FPSDisplay.h"
#include "framework/input/InputService.h"
#include "game/character/CharacterBuilder.h"
#include "game/character/CharcterService.h"
#include "game/character/SlowDownCharacterConfig.h"
#include "game/content/HeadsContent.h"
#include "game/core/MainCanvas.h"
#include "game/core/MainConfigInstaller.h"
#include "game/core/MainInstaller.h"
#include "game/core/MainStateMachine.h"
#include "game/debug/ConsoleDebugService.h"
#include "game/heads/HeadConfig.h"
#include "game/heads/PursueServiceConfig.h"
#include "game/heads/view/HeadViewConfig.h"
#include "game/level/LevelProvider.h"
#include "game/level/LevelService.h"
#include "game/level/LevelsRewardStorage.h"
#include "game/level/LevelsStoragesStorage.h"
#include "game/levelend/FightServiceConfig.h"
#include "game/meta/HeadGroupsStorage.h"
#include "game/meta/HeadsShopConfig.h"
#include "game/meta/UpgradePlayerServiceConfig.h"
#include "game/meta/UpgradesStorageConfig.h"
#include "game/presentation/AudioService.h"
#include "game/presentation/CameraBuilder.h"
#include "game/presentation/Confetti.h"
#include "game/presentation/GameSounds.h"
#include "game/presentation/MainCamera.h"
#include "game/presentation/ShootFXServiceConfig.h"
#include "game/presentation/VFXService.h"
#include "game/services/AdOverlayView.h"
#include "game/services/AdServiceConfig.h"
#include "game/services/RateUsServiceConfig.h"
#include "game/shooting/GameLayers.h"
#include "game/shooting/ShootLineSettings.h"
#include "game/storage/DVRWrapper.h"
#include "game/storage/GameStorage.h"
#include "game/track/AdHeadFlaskFactoryConfig.h"
#include "game/track/CoinsCollectorConfig.h"
#include "game/ui/HeadProgressUI.h"
#include "game/ui/HeadSkinColors.h"
#include "game/ui/MainCanvasBuilder.h"
#include "game/ui/ResultScreenUI.h"
#include "game/ui/RewardPraiseConfig.h"
#include "game/ui/ShopHeadIcons.h"
#include "game/ui/ShopRoom.h"
#include "game/ui/ShopRoomBuilder.h"

namespace Zorbit {

namespace {

// Dark, so the label reads over the sky and the light screens.
const glm::vec4 kFpsDisplayColor{0.1f, 0.1f, 0.15f, 1.0f};

// The configuration assets of the scene, in registration order: those with designer values
// from the content, the others as they are made.
template <class Visit>
void ForEachConfigurationAsset(ConfigurationContent& config, HeadsContent& heads, Visit&& add) {
    // Each asset reaches the visitor with its own concrete type, which is why the visitor is a
    // template. Those from the content are moved out, so this can run only once for a given
    // content, and whatever needs them through the content must come before.
    add(std::make_unique<AdServiceConfig>());
    add(std::make_unique<DVRWrapper>());
    add(std::move(config.Fight));
    add(std::move(config.CoinsCollector));
    add(std::move(config.Pursue));
    add(std::move(config.ShootFX));
    add(std::move(config.RewardPraise));
    add(std::move(config.SlowDown));
    add(std::move(heads.Groups));
    add(std::move(heads.Shop));
    add(std::move(config.Upgrades));
    add(std::move(config.UpgradeOffer));
    add(std::make_unique<AdHeadFlaskFactoryConfig>());
    add(std::move(config.RateUs));
    add(std::move(config.Sounds));
    // Shared by every head: the head templates point at these two.
    add(std::move(config.Head));
    add(std::move(config.HeadView));
}

}  // namespace

GameScene::GameScene(Engine::Scene& scene, Engine::IKeyValueStore& store,
                     Engine::InputSystem& input, Engine::AudioSystem& audio, GameContent content,
                     Platform::PublisherKit* kit)
    : _content(Checked(std::move(content))) {
    // Sets _installer, which the event system lookup and BindInput below dereference.
    Build(scene, audio);
    if (kit) BuildAdOverlay(scene, *kit);
    MainCanvasEventSystem(*_installer->_canvas).SetInputSystem(&input);

    _container.SetScene(&scene);
    _container.BindInstance<Engine::IKeyValueStore>(store);
    // Gives the installer its input factory before InstallBindings runs.
    BindInput(input);
    // Registered ahead of the scene installer's bindings, so the configuration is already in the
    // container when those are added.
    InstallConfiguration();
    _installer->InstallBindings(_container);
    // Comes last because injection resolves the collaborators from the bindings made above.
    _container.InjectScene(scene);
}

void GameScene::Start() {
    _container.Start();
}

GameScene::~GameScene() {
    // Runs before any member is destroyed, so services being disposed can still reach the level
    // lists in _content. The container is declared after _content and is therefore also destroyed
    // before it.
    _container.Dispose();
}

GameContent GameScene::Checked(GameContent content) {
    // A missing part is refused even when no problem was recorded. The message is the summary
    // followed by one line per problem, so two problems add two lines.
    if (!content.Problems.empty() || !content.Levels || !content.Rewards || !content.Heads) {
        std::string message = ContentSummary(content.Problems);
        for (const ContentProblem& problem : content.Problems) message += "\n" + problem.ToString();
        throw std::invalid_argument(message);
    }
    return content;
}

void GameScene::Build(Engine::Scene& scene, Engine::AudioSystem& audioSystem) {
    auto& storage = scene.CreateGameObject("GameStorage").AddComponent<GameStorage>();

    Engine::GameObject& levels = scene.CreateGameObject("Levels");
    auto& provider = levels.AddComponent<LevelProvider>();
    // A plain pointer into _content, which keeps ownership; the level lists are not moved to the
    // container as the rewards are.
    provider._storage = _content.Levels.get();
    auto& levelService = levels.AddComponent<LevelService>();
    levelService._provider = &provider;

    GameLayers::NameLayers();
    CharcterService& character = BuildCharacter(scene);
    // Used up here: ShootLine is not among the assets ForEachConfigurationAsset passes to the
    // container.
    _content.Config.ShootLine->ApplyTo(*character.ShootLine());
    MainCamera& camera = BuildMainCamera(scene);
    MainCanvas& canvas = BuildMainCanvas(scene);
    // The result screen's head progress shows each head in its own skin colour.
    if (canvas.Result && canvas.Result->GetParts().headProgress) {
        canvas.Result->GetParts().headProgress->SetHeadColors(
            HeadSkinColors(_content.Heads->Heads));
    }
    AudioService& audio = BuildAudioService(scene, audioSystem);
    // The game's sounds, from the process's bank: each clip is synthesized once, when it first
    // plays or earlier on the host's worker (SoundBank). The effects service and the heads'
    // shouts take their records, which keep the clips alive.
    const GameSounds sounds = BuildGameSounds(Engine::SoundBank::Shared(), *_content.Config.Sounds);
    // The sounds must be set before InstallConfiguration, which moves ShootFX and Head out of the
    // content.
    _content.Config.ShootFX->SetSounds(sounds);
    _content.Config.Head->ShoutSounds = {sounds.Shout};
    Confetti& confetti = BuildConfetti(scene);
    BuildVFXService(scene);
    ShopRoom& shopRoom = BuildShopRoom(scene);
    // The shop asset is later moved to the container, but only its owner changes, not its address,
    // so this pointer holds for as long as the container keeps the asset.
    shopRoom.GetGameObject().AddComponent<ShopHeadIcons>().SetConfig(_content.Heads->Shop.get());

    auto& installer = scene.CreateGameObject("SceneContext").AddComponent<MainInstaller>();
    // The installer only borrows these objects; the scene owns them. A new scene object that the
    // bindings need has to be assigned here as well.
    installer._gameStorage = &storage;
    installer._levelService = &levelService;
    installer._characterService = &character;
    installer._maincamera = &camera;
    installer._canvas = &canvas;
    installer._audio = &audio;
    installer._confetti = &confetti;
    installer._shopRoom = &shopRoom;
    _installer = &installer;

    // Testers' tools, after the scene context so the console is injected last. The frame-time
    // label is off until a tester switches it on.
    _console = &scene.CreateGameObject("ConsoleDebugService").AddComponent<ConsoleDebugService>();
    Engine::GameObject& fps = scene.CreateGameObject("FPSDisplay");
    _fpsDisplay = &fps.AddComponent<DEZ::FPSDisplay>();
    _fpsDisplay->_color = kFpsDisplayColor;
    // The component is added and coloured first; only then is its object switched off.
    fps.SetActive(false);
}

void GameScene::BindInput(Engine::InputSystem& input) {
    Engine::EventSystem* events = &MainCanvasEventSystem(*_installer->_canvas);
    // The factory runs later, inside the container, so it captures the event system pointer by
    // value. The input system is captured by reference and must outlive the container.
    _installer->SetInputServiceFactory([&input, events](Engine::DiContainer&) {
        return std::make_unique<DEZ::InputService>(input, events);
    });
}

void GameScene::InstallConfiguration() {
    MainConfigInstaller config;
    ForEachConfigurationAsset(_content.Config, *_content.Heads,
                              [&config](auto asset) { config.AddScriptable(std::move(asset)); });
    // Moved out like the other assets, so _content.Rewards must not be used after this.
    config.AddScriptable(std::move(_content.Rewards));
    config.InstallBindings(_container);
}

MainStateMachine& GameScene::Flow() {
    // This and the two accessors below ask the container, so they work only once the bindings are
    // installed.
    return _container.Resolve<MainStateMachine>();
}

GameStorage& GameScene::Storage() {
    return _container.Resolve<GameStorage>();
}

MainCanvas& GameScene::Canvas() {
    return _container.Resolve<MainCanvas>();
}

}  // namespace Zorbit
