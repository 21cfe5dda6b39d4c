/*
 * Fills the dependency container for the scene: the components set on the installer's fields, then
 * the game's services with a recipe for making each. WithArgs names the types a service is built
 * from; a factory lambda stands in where such a list is not enough. A service may name one that is
 * bound further down, so the order of the calls does not have to follow the dependencies, but it
 * does set the order of the Initialize calls. Config types such as AdServiceConfig are not bound
 * here and must be registered elsewhere in the container.
 */
#include "game/core/MainInstaller.h"

#include <memory>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/di/DiContainer.h"
#include "framework/input/InputService.h"
#include "game/character/CharacterImmortalityService.h"
#include "game/character/CharacterLoseService.h"
#include "game/character/CharcterService.h"
#include "game/character/SlowDownCharacterConfig.h"
#include "game/character/SlowDownCharacterService.h"
#include "game/core/MainCanvas.h"
#include "game/core/MainStateMachine.h"
#include "game/heads/PursueService.h"
#include "game/heads/PursueServiceConfig.h"
#include "game/level/LevelHeadPlaceholdersSubstitutor.h"
#include "game/level/LevelService.h"
#include "game/level/LevelsRewardStorage.h"
#include "game/levelend/FightService.h"
#include "game/levelend/FightServiceConfig.h"
#include "game/levelend/FinalTrackService.h"
#include "game/levelend/LevelResultStatsService.h"
#include "game/levelend/LevelendService.h"
#include "game/meta/EvolveHeadService.h"
#include "game/meta/EvolveHeadsRepository.h"
#include "game/meta/EvolvePricesService.h"
#include "game/meta/HeadGroupsRepository.h"
#include "game/meta/HeadGroupsStorage.h"
#include "game/meta/HeadsShopConfig.h"
#include "game/meta/NewShopItemsService.h"
#include "game/meta/RewardHeadProvider.h"
#include "game/meta/RewardHeadRepository.h"
#include "game/meta/RewardHeadsPricesRepository.h"
#include "game/meta/RewardShopHeadsProvider.h"
#include "game/meta/ShopService.h"
#include "game/meta/UpgradePlayerMenuService.h"
#include "game/meta/UpgradePlayerService.h"
#include "game/meta/UpgradePlayerServiceConfig.h"
#include "game/meta/UpgradesStorageConfig.h"
#include "game/presentation/AudioService.h"
#include "game/presentation/Confetti.h"
#include "game/presentation/FXService.h"
#include "game/presentation/HapticService.h"
#include "game/presentation/MainCamera.h"
#include "game/presentation/ShootFXServiceConfig.h"
#include "game/services/AdAnalyticObserver.h"
#include "game/services/AdService.h"
#include "game/services/AdServiceConfig.h"
#include "game/services/GameReviewRequesterFactory.h"
#include "game/services/RateUsService.h"
#include "game/services/RateUsServiceConfig.h"
#include "game/services/VeltoAnalytic.h"
#include "game/shooting/BoostWaterJetService.h"
#include "game/storage/DVRWrapper.h"
#include "game/storage/GameStorage.h"
#include "game/storage/Wallet.h"
#include "game/track/AdHeadFlaskFactory.h"
#include "game/track/AdHeadFlaskFactoryConfig.h"
#include "game/track/CoinsCollectorConfig.h"
#include "game/track/CoinsCollectorService.h"
#include "game/ui/RewardPraiseConfig.h"
#include "game/ui/RewardPraiseService.h"
#include "game/ui/ShopRoom.h"
#include "platform/haptics/Haptics.h"

namespace Zorbit {

using Engine::WithArgs;

// Fields are passed as member pointers, and a field missing from this list would not be
// registered. The services count on them: GameStorage, CharcterService, MainCanvas, AudioService
// and ShopRoom appear in argument lists below, and MainStateMachine resolves LevelService,
// MainCamera and Confetti.
void MainInstaller::DeclareSceneComponents(DEZ::SceneComponentList& components) {
    components.Add(&MainInstaller::_gameStorage)
        .Add(&MainInstaller::_levelService)
        .Add(&MainInstaller::_characterService)
        .Add(&MainInstaller::_maincamera)
        .Add(&MainInstaller::_canvas)
        .Add(&MainInstaller::_audio)
        .Add(&MainInstaller::_confetti)
        .Add(&MainInstaller::_shopRoom);
}

void MainInstaller::InstallServices(Engine::DiContainer& c) {
    Engine::Application::SetTargetFrameRate(kTargetFrameRate);

    // The input service is the one whose recipe must come from outside. Testing it before the
    // first service is bound makes a scene that did not call SetInputServiceFactory fail here,
    // with a message that names the cause.
    if (!_inputServiceFactory) {
        throw std::logic_error("MainInstaller: no input service factory was set");
    }
    // MainStateMachine asks for this service as IInputService, so it depends on the binding
    // covering the interfaces as well as the class.
    BindService<DEZ::InputService>(c, _inputServiceFactory);
    // Second in line, so the flow's Initialize comes before those of the services bound below. No
    // argument list here names MainStateMachine: the flow uses the services, not the reverse.
    BindService<MainStateMachine>(
        c, Engine::DiContainer::Factory<MainStateMachine>([](Engine::DiContainer& container) {
            // Built empty, then given its pointers by Construct, which resolves 17 collaborators
            // from the container. They are in place before the object is handed over, and so
            // before Initialize.
            auto flow = std::make_unique<MainStateMachine>();
            flow->Construct(container);
            return flow;
        }));
    BindService<VeltoAnalytic>(c, WithArgs<GameStorage>{});
    BindService<AdService>(c, WithArgs<AdServiceConfig, DVRWrapper, GameStorage>{});
    BindService<AdAnalyticObserver>(c, WithArgs<AdService, VeltoAnalytic>{});
    // Pulses go to SDL's first haptic device when there is one, else they are logged.
    BindService<HapticService>(
        c, Engine::DiContainer::Factory<HapticService>([](Engine::DiContainer& container) {
            // The service takes ownership of a Haptics object made on the spot rather than
            // resolved from the container, hence the factory.
            return std::make_unique<HapticService>(
                container.Resolve<GameStorage>(),
                std::make_unique<Platform::Haptics>(Platform::Haptics::WithSdlDevice()));
        }));
    BindService<Wallet>(c, WithArgs<GameStorage>{});
    // Needs PursueService, bound further down, which in turn needs the CharcterService from the
    // scene's fields. An argument added to a service must not close such a chain into a loop.
    BindService<FightService>(c, WithArgs<FightServiceConfig, PursueService>{});
    BindService<FinalTrackService>(c, WithArgs<PursueService, GameStorage, DVRWrapper>{});
    BindService<LevelendService>(c, WithArgs<DVRWrapper, GameStorage>{});
    BindService<CoinsCollectorService>(
        c, WithArgs<CharcterService, MainCanvas, CoinsCollectorConfig, Wallet>{});
    BindService<PursueService>(c, WithArgs<PursueServiceConfig, CharcterService>{});
    BindService<EvolveHeadService>(c, WithArgs<CharcterService, PursueService>{});
    BindService<BoostWaterJetService>(c, WithArgs<CharcterService>{});
    // RewardPraiseService and CharacterLoseService are bound below, yet they must exist before
    // this service can be made. Construction follows the arguments, not the order of the lines.
    BindService<FXService>(
        c, WithArgs<CharcterService, AudioService, HapticService, FightService, FinalTrackService,
                    ShootFXServiceConfig, RewardPraiseService, CharacterLoseService>{});
    BindService<RewardPraiseService>(c, WithArgs<RewardPraiseConfig, MainCanvas>{});
    BindService<CharacterLoseService>(c, WithArgs<CharcterService, CharacterImmortalityService>{});
    BindService<CharacterImmortalityService>(c, WithArgs<DVRWrapper>{});
    BindService<SlowDownCharacterService>(c, WithArgs<CharcterService, SlowDownCharacterConfig>{});
    BindService<HeadGroupsRepository>(
        c,
        WithArgs<HeadGroupsStorage, GameStorage, RewardHeadRepository, RewardShopHeadsProvider>{});
    BindService<RewardHeadRepository>(c, WithArgs<GameStorage>{});
    BindService<LevelHeadPlaceholdersSubstitutor>(
        c, Engine::DiContainer::Factory<LevelHeadPlaceholdersSubstitutor>(
               [](Engine::DiContainer& container) {
                   // Takes the container itself beside two resolved services, so the arguments are
                   // spelled out by hand.
                   return std::make_unique<LevelHeadPlaceholdersSubstitutor>(
                       container, container.Resolve<HeadGroupsRepository>(),
                       container.Resolve<RewardHeadProvider>());
               }));
    BindService<LevelResultStatsService>(
        c, WithArgs<GameStorage, LevelsRewardStorage, HeadGroupsRepository>{});
    BindService<RewardHeadProvider>(c, WithArgs<DVRWrapper, GameStorage>{});
    BindService<RewardShopHeadsProvider>(c, WithArgs<DVRWrapper, GameStorage>{});
    // The Wallet here is the same single instance that CoinsCollectorService and
    // UpgradePlayerMenuService get, so the three work on one wallet.
    BindService<ShopService>(
        c, WithArgs<MainCanvas, HeadGroupsRepository, HeadsShopConfig, RewardHeadRepository,
                    RewardHeadsPricesRepository, AdService, EvolveHeadsRepository,
                    EvolvePricesService, ShopRoom, Wallet>{});
    BindService<NewShopItemsService>(c, WithArgs<GameStorage, HeadGroupsRepository>{});
    BindService<RewardHeadsPricesRepository>(c, WithArgs<GameStorage>{});
    BindService<EvolveHeadsRepository>(c, WithArgs<GameStorage>{});
    BindService<EvolvePricesService>(c, WithArgs<DVRWrapper>{});
    BindService<UpgradePlayerService>(
        c, WithArgs<GameStorage, UpgradesStorageConfig, UpgradePlayerServiceConfig>{});
    BindService<UpgradePlayerMenuService>(c, WithArgs<UpgradePlayerService, Wallet, AdService>{});
    BindService<AdHeadFlaskFactory>(c, WithArgs<AdHeadFlaskFactoryConfig>{});

    // Made anew for each request: neither single nor eager.
    c.BindTransient<IGameReviewRequester>(
        [](Engine::DiContainer&) { return GameReviewRequesterFactory::Create(); });
    BindService<RateUsService>(
        c, Engine::DiContainer::Factory<RateUsService>([](Engine::DiContainer& container) {
            // Create, not Resolve, for the requester: it is transient, so this service gets one of
            // its own. The other three arguments are shared instances.
            return std::make_unique<RateUsService>(
                container.Create<IGameReviewRequester>(), container.Resolve<MainCanvas>(),
                container.Resolve<RateUsServiceConfig>(), container.Resolve<GameStorage>());
        }));
}

}  // namespace Zorbit
