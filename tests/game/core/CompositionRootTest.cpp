// The composition root: what the scene installer registers and in which order, the order of
// Initialize, and a missing registration reported with its type.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "framework/input/InputService.h"
#include "game/character/CharacterImmortalityService.h"
#include "game/character/CharacterLoseService.h"
#include "game/character/CharcterService.h"
#include "game/character/SlowDownCharacterService.h"
#include "game/core/MainCanvas.h"
#include "game/core/MainInstaller.h"
#include "game/core/MainStateMachine.h"
#include "game/heads/PursueService.h"
#include "game/level/LevelHeadPlaceholdersSubstitutor.h"
#include "game/level/LevelService.h"
#include "game/levelend/FightService.h"
#include "game/levelend/FinalTrackService.h"
#include "game/levelend/LevelResultStatsService.h"
#include "game/levelend/LevelendService.h"
#include "game/meta/EvolveHeadService.h"
#include "game/meta/EvolveHeadsRepository.h"
#include "game/meta/EvolvePricesService.h"
#include "game/meta/HeadGroupsRepository.h"
#include "game/meta/NewShopItemsService.h"
#include "game/meta/RewardHeadProvider.h"
#include "game/meta/RewardHeadRepository.h"
#include "game/meta/RewardHeadsPricesRepository.h"
#include "game/meta/RewardShopHeadsProvider.h"
#include "game/meta/ShopService.h"
#include "game/meta/UpgradePlayerMenuService.h"
#include "game/meta/UpgradePlayerService.h"
#include "game/presentation/AudioService.h"
#include "game/presentation/Confetti.h"
#include "game/presentation/FXService.h"
#include "game/presentation/HapticService.h"
#include "game/presentation/MainCamera.h"
#include "game/services/AdAnalyticObserver.h"
#include "game/services/AdService.h"
#include "game/services/IGameReviewRequester.h"
#include "game/services/RateUsService.h"
#include "game/services/VeltoAnalytic.h"
#include "game/shooting/BoostWaterJetService.h"
#include "game/storage/GameStorage.h"
#include "game/storage/Wallet.h"
#include "game/track/AdHeadFlaskFactory.h"
#include "game/track/CoinsCollectorService.h"
#include "game/ui/RewardPraiseService.h"
#include "game/ui/ShopRoom.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

using namespace Zorbit;
using Types = std::vector<const std::type_info*>;

// The scene components in field order, then the 34 eager services in registration order.
const Types kRegistered = {
    &typeid(GameStorage), &typeid(LevelService), &typeid(CharcterService), &typeid(MainCamera),
    &typeid(MainCanvas), &typeid(AudioService), &typeid(Confetti), &typeid(ShopRoom),
    // services
    &typeid(DEZ::InputService), &typeid(MainStateMachine), &typeid(VeltoAnalytic),
    &typeid(AdService), &typeid(AdAnalyticObserver), &typeid(HapticService), &typeid(Wallet),
    &typeid(FightService), &typeid(FinalTrackService), &typeid(LevelendService),
    &typeid(CoinsCollectorService), &typeid(PursueService), &typeid(EvolveHeadService),
    &typeid(BoostWaterJetService), &typeid(FXService), &typeid(RewardPraiseService),
    &typeid(CharacterLoseService), &typeid(CharacterImmortalityService),
    &typeid(SlowDownCharacterService), &typeid(HeadGroupsRepository), &typeid(RewardHeadRepository),
    &typeid(LevelHeadPlaceholdersSubstitutor), &typeid(LevelResultStatsService),
    &typeid(RewardHeadProvider), &typeid(RewardShopHeadsProvider), &typeid(ShopService),
    &typeid(NewShopItemsService), &typeid(RewardHeadsPricesRepository),
    &typeid(EvolveHeadsRepository), &typeid(EvolvePricesService), &typeid(UpgradePlayerService),
    &typeid(UpgradePlayerMenuService), &typeid(AdHeadFlaskFactory), &typeid(RateUsService)};

// Comparing names instead of type_info pointers makes a failed comparison print readable lists,
// and does not rely on a type having a single type_info address. The spelling is up to the
// compiler, but both sides of a comparison come from the same one.
std::vector<std::string> Names(const Types& types) {
    std::vector<std::string> names;
    for (const std::type_info* type : types) names.push_back(type->name());
    return names;
}

class CompositionRootTest : public GameCoreTest::GameSceneFixture {};

// Order matters here, not just presence: swapping two registrations in the installer fails the
// test even if every type can still be resolved.
TEST_F(CompositionRootTest, TheSceneInstallerRegistersItsComponentsThenTheServicesInOrder) {
    Launch();
    const Types all = game->Container().SingleTypes();
    // Guards the subtraction below, which would otherwise step before the start of the vector.
    ASSERT_GE(all.size(), kRegistered.size());
    // Other registrations may come before the scene installer's, so only the tail is compared:
    // with 50 types in the container and 42 in the list, it starts at index 8. Anything registered
    // after the scene installer would shift this window and fail the comparison. The cast is there
    // because iterator arithmetic is signed and size() is not.
    const Types installed(all.end() - static_cast<std::ptrdiff_t>(kRegistered.size()), all.end());
    EXPECT_EQ(Names(installed), Names(kRegistered));
    // Checks the list itself: a service added to both the installer and kRegistered still needs
    // the 34 raised here.
    EXPECT_EQ(kRegistered.size(), 8u + 34u);

    // Resolvable by the interfaces the clients ask for, as the very objects registered.
    EXPECT_EQ(&Get<DEZ::IInputService>(), &Get<DEZ::InputService>());
    EXPECT_NE(Get<RateUsService>().CanShow(), true) << "level 0 asks nothing";
    // Both objects are held at the same time on purpose. Had the first been released before the
    // second was made, the allocator could hand out the same address again and the comparison
    // would prove nothing.
    auto first = game->Container().Create<IGameReviewRequester>();
    auto second = game->Container().Create<IGameReviewRequester>();
    EXPECT_NE(first.get(), second.get()) << "the review requester is made anew each time";
}

TEST_F(CompositionRootTest, InitializeRunsOnTheEightServicesInTheirOrder) {
    Launch();
    // These keep the relative order they have in kRegistered: AdAnalyticObserver is the fifth
    // service there and the third here, as the two before it are not initialized.
    const Types expected = {&typeid(DEZ::InputService),  &typeid(MainStateMachine),
                            &typeid(AdAnalyticObserver), &typeid(CoinsCollectorService),
                            &typeid(EvolveHeadService),  &typeid(BoostWaterJetService),
                            &typeid(FXService),          &typeid(CharacterLoseService)};
    // The whole list is compared, so a ninth initialized type fails the test just as a missing one
    // does.
    EXPECT_EQ(Names(game->Container().InitializedTypes()), Names(expected));
}

// Works without the game fixture: the scene and installer are put together by hand, so that the
// container gets the scene installer's bindings and nothing else.
TEST(CompositionRootErrors, AMissingConfigurationAssetIsReportedWithItsType) {
    Engine::Scene scene;
    Engine::GameObject& root = scene.CreateGameObject("scene");
    auto& installer = root.AddComponent<MainInstaller>();
    // All eight scene fields are filled, which leaves the configuration assets as the missing part
    // that the container has to report.
    installer._gameStorage = &root.AddComponent<GameStorage>();
    installer._levelService = &root.AddComponent<LevelService>();
    installer._characterService = &root.AddComponent<CharcterService>();
    installer._maincamera = &root.AddComponent<MainCamera>();
    installer._canvas = &root.AddComponent<MainCanvas>();
    installer._audio = &root.AddComponent<AudioService>();
    installer._confetti = &root.AddComponent<Confetti>();
    installer._shopRoom = &root.AddComponent<ShopRoom>();
    // The factory below captures this by reference, so it must live as long as the factory can be
    // called. The container is declared later and is therefore destroyed earlier.
    Engine::InputSystem input;
    installer.SetInputServiceFactory([&input](Engine::DiContainer&) {
        return std::make_unique<DEZ::InputService>(input, nullptr);
    });

    Engine::DiContainer container;
    // Stands outside the try block: registering must succeed without the assets, and the gap may
    // only show once Start creates the services. An exception thrown here would escape and fail
    // the test.
    installer.InstallBindings(container);  // no configuration installer ran
    try {
        // The message is compared word for word below, including the service that was being
        // created. Giving an earlier created service a configuration dependency, or changing the
        // order of creation, therefore changes the expected text.
        container.Start();
        // Reached only if Start found every binding. FAIL records the failure and returns from the
        // test, so the handler below is not involved.
        FAIL() << "no exception";
    } catch (const std::logic_error& error) {
        // The first asset the creation reaches, named with the service that needed it.
        EXPECT_EQ(std::string(error.what()),
                  "DiContainer: no binding for Zorbit::DVRWrapper (needed by "
                  "Zorbit::CharacterImmortalityService)");
    }
    // Start was cut short by the exception, so this also exercises disposing of a container that
    // was only partly started. It runs while the scene, which owns the registered components, is
    // still alive.
    container.Dispose();
}

}  // namespace
