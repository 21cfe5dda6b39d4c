// What the coins of a coin flask and of a chest pay, heard and felt: every coin a container
// releases flies into the wallet with the coin sound and a selection pulse, one unit at a time.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Scene.h"
#include "engine/di/DiContainer.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/storage/IKeyValueStore.h"
#include "game/character/CharacterImmortalityService.h"
#include "game/character/CharacterLoseService.h"
#include "game/core/MainCanvas.h"
#include "game/presentation/AudioService.h"
#include "game/presentation/FXService.h"
#include "game/presentation/GameSounds.h"
#include "game/presentation/HapticService.h"
#include "game/presentation/ShootFXServiceConfig.h"
#include "game/shooting/WaterShootable.h"
#include "game/storage/Wallet.h"
#include "game/track/Chest.h"
#include "game/track/CoinFlask.h"
#include "game/track/CoinsCollectorConfig.h"
#include "game/track/CoinsCollectorService.h"
#include "game/track/TrackTemplates.h"
#include "game/ui/RewardPraiseConfig.h"
#include "game/ui/RewardPraiseService.h"
#include "platform/haptics/Haptics.h"
#include "platform/haptics/IHapticDevice.h"
#include "tests/game/presentation/FXFixture.h"

namespace {

using Platform::HapticKind;

// The runner with the game's effects service and a coins collector paying into a wallet; the
// containers are made through a container that hands them both, as the level does.
class ContainerCoinsTest : public FXTest::FXFixture {
protected:
    // The order follows what each step needs: the base fixture's scene, storage and runner, then
    // the effects, then a wallet on the storage and a collector on the wallet. The level container
    // gets the scene and both services last, before a test makes anything through it.
    void SetUp() override {
        HeadFixture::SetUp();
        StartFX();
        wallet = std::make_unique<Zorbit::Wallet>(*storage);
        collector = std::make_unique<Zorbit::CoinsCollectorService>(*character, *canvas,
                                                                    collectorConfig, *wallet);
        collector->Initialize();
        level.SetScene(scene.get());
        level.BindInstance<Zorbit::CoinsCollectorService>(*collector);
        level.BindInstance<Zorbit::FXService>(*fx);
        subscriptions.Add(
            storage->Money.Subscribe([this](int money) { balances.push_back(money); }));
        // Subscribing hands over the current balance at once. It is dropped here, so that balances
        // holds changes only.
        balances.clear();
    }
    // Undoes SetUp backwards: the collector is disposed while the effects, the runner and the
    // canvas it works with are still there.
    void TearDown() override {
        subscriptions.Dispose();
        collector->Dispose();
        StopFX();
        HeadFixture::TearDown();
    }

    void Seconds(double s) { Engine::HeadlessLoop::RunSeconds(*scene, s); }
    Engine::GameObject& Make(const Engine::Template& made) {
        return level.Instantiate(made, {0.0f, 0.0f, 70.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    // A recorded pulse carries only strength and length, not its kind, so a selection pulse is
    // known by matching both numbers.
    int SelectionPulses() const {
        int count = 0;
        for (const Platform::HapticPulse& pulse : pulses) {
            const Platform::HapticPulse selection = Platform::PulseFor(HapticKind::Selection);
            if (pulse.strength == selection.strength &&
                pulse.milliseconds == selection.milliseconds) {
                ++count;
            }
        }
        return count;
    }

    Zorbit::CoinsCollectorConfig collectorConfig;
    std::unique_ptr<Zorbit::Wallet> wallet;
    std::unique_ptr<Zorbit::CoinsCollectorService> collector;
    Engine::DiContainer level;
    Engine::CompositeDisposable subscriptions;
    std::vector<int> balances;
};

TEST_F(ContainerCoinsTest, EveryCoinAContainerPaysIsHeardAndAddsOneUnitThatIsStored) {
    struct Case {
        const char* name;
        Engine::Template made;
        // A plain function pointer is enough because the lambdas capture nothing; what they need
        // they fetch from the object passed in.
        void (*open)(Engine::GameObject&);
        int coins;
    };
    // Three shots of damage 1 empty the flask of value 3, which holds 5 coins. A chest pays 5
    // coins times its number plus one, so number 2 gives 5 * 3 = 15.
    const Case cases[] = {
        {"a flask of 3 sprayed empty", Zorbit::CoinFlaskTemplate(3, 5),
         [](Engine::GameObject& made) {
             auto& flask = *made.GetComponent<Zorbit::CoinFlask>();
             for (int i = 0; i < 3; ++i) flask._shootable->Shoot(0.1f, 1, false);
         },
         5},
        {"chest number 2 opened", Zorbit::ChestTemplate(),
         [](Engine::GameObject& made) {
             auto& chest = *made.GetComponent<Zorbit::Chest>();
             chest.InitChest(2);
             chest.OpenChest();
         },
         15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one wallet, so the second starts from the balance the first one left and
        // expectations are relative to it.
        const int before = storage->Money.Value();
        pulses.clear();
        balances.clear();
        c.open(Make(c.made));
        // Times since opening: at 0.2 seconds nothing has been collected, by 0.3 each coin has
        // pulsed, at 1.15 none has paid, and by 1.3 all have. Changing the release delay or the
        // flight durations moves these limits.
        Seconds(0.2);
        EXPECT_EQ(SelectionPulses(), 0) << "nothing is heard before the coins are collected";
        Seconds(0.1);
        EXPECT_EQ(SelectionPulses(), c.coins) << "one coin sound and pulse per coin";
        Seconds(0.85);
        EXPECT_EQ(storage->Money.Value(), before) << "the coins are still flying";
        Seconds(0.15);
        std::vector<int> rising;
        // With a balance of 20 before, the flask must give 21, 22, 23, 24, 25. One jump to 25
        // would have the right total and still fail.
        for (int i = 1; i <= c.coins; ++i) rising.push_back(before + i);
        EXPECT_EQ(balances, rising) << "one unit per coin as each arrives";
        EXPECT_EQ(Get<Engine::IKeyValueStore>().GetInt("MONEY"), before + c.coins);
        // The count has not grown since the pick-up, so the pulse belongs to collecting a coin and
        // its arrival adds none.
        EXPECT_EQ(SelectionPulses(), c.coins);
    }
}

}  // namespace
