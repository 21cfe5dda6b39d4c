// The display head of the shop room: its shout and its weapon pose.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Destroy.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/heads/ShopScreamData.h"
#include "game/heads/view/HeadBody.h"
#include "game/heads/view/HeadEvolveSet.h"
#include "game/heads/view/HeadHands.h"
#include "game/heads/view/HeadView.h"
#include "game/presentation/AudioChannel.h"
#include "game/presentation/Sound.h"
#include "tests/game/heads/HeadFixture.h"

namespace HeadTest {
namespace {

class ShopHead : public HeadFixture {
protected:
    // A shop head with hands at stages 1 and 2.
    Zorbit::Head& SpawnShopHead() {
        Zorbit::HeadDescription description = ThreeStageHead();
        description.Look.Weapons = {Zorbit::HeadWeapon::Club, Zorbit::HeadWeapon::Sword};
        Zorbit::Head& head = Spawn(description);
        head.SetShopHead();
        Frames(1);
        return head;
    }
    Zorbit::SoundPtr Scream() {
        auto& channel = scene->CreateGameObject("Scream").AddComponent<Zorbit::AudioChannel>(audio);
        channel._mixerGroup = &audio.Mixer().CreateGroup("Scream");
        const auto frames = static_cast<std::size_t>(2.0f * Engine::AudioClip::Frequency);
        auto clip =
            std::make_shared<Engine::AudioClip>("scream", 1, std::vector<float>(frames, 0.5f));
        auto sound = std::make_shared<Zorbit::Sound>(channel, Zorbit::SoundData({clip}));
        sound->SetIsLooped(true);
        sound->SetVolume(1.0f);
        return sound;
    }
    static float Mouth(const Zorbit::Head& head) {
        auto* mouth = head.GetGameObject().GetTransform().Find("View/Mouth");
        return mouth->GetGameObject()
            .GetComponent<Engine::SkinnedMeshRenderer>()
            ->GetBlendShapeWeight(Zorbit::kMouthOpenShape);
    }
    static Zorbit::HeadView& View(const Zorbit::Head& head) {
        return *head.GetGameObject().GetComponentInChildren<Zorbit::HeadView>(true);
    }

    Engine::AudioSystem audio;
};

// At 60 frames a second: the scream lasts 30 frames, the mouth moves in 6, the fall takes 18.
TEST_F(ShopHead, AShoutOpensTheMouthTremblesAndScreamsThenHopsAndFallsBack) {
    Zorbit::Head& head = SpawnShopHead();
    const Zorbit::ShopScreamData data{0.8f, 0.1f, 0.5f, 0.6f, 0.3f};
    Zorbit::SoundPtr sound = Scream();
    head.PlayShopScreamAnimation(sound, data);
    Frames(10);
    EXPECT_NEAR(Mouth(head), 80.0f, 1e-3f);
    EXPECT_TRUE(View(head).IsShaking());
    EXPECT_TRUE(sound->IsPlaying());
    EXPECT_NEAR(head.GetTransform().LocalPosition().y, 0.0f, 1e-6f);

    Frames(26);  // the scream is over and the hop is at its top
    EXPECT_NEAR(Mouth(head), 0.0f, 1e-3f);
    EXPECT_FALSE(View(head).IsShaking());
    EXPECT_FALSE(sound->IsPlaying());
    EXPECT_NEAR(head.GetTransform().LocalPosition().y, 0.6f, 1e-4f);

    Frames(9);  // halfway through the fall an out-bounce has covered 0.765625 of the way
    EXPECT_NEAR(head.GetTransform().LocalPosition().y, 0.6f * (1.0f - 0.765625f), 1e-3f);
    Frames(12);
    EXPECT_NEAR(head.GetTransform().LocalPosition().y, 0.0f, 1e-4f);
}

TEST_F(ShopHead, AShoutCutShortByTheHeadsDestructionStopsTheSound) {
    Zorbit::Head& head = SpawnShopHead();
    Zorbit::SoundPtr sound = Scream();
    head.PlayShopScreamAnimation(sound, {0.8f, 0.1f, 0.5f, 0.6f, 0.3f});
    Frames(5);
    ASSERT_TRUE(sound->IsPlaying());
    Engine::Destroy(head.GetGameObject());
    Frames(2);
    EXPECT_FALSE(sound->IsPlaying());
}

TEST_F(ShopHead, TheWeaponPoseEndsAfterItsDurationOfUnscaledTime) {
    Zorbit::Head& head = SpawnShopHead();
    head.SetEvolve(1);
    Frames(20);  // the hands have grown in
    Zorbit::HeadHands* hands = head.EvolveSet()->CurrentHeadHand();
    ASSERT_NE(hands, nullptr);
    Engine::Time::SetTimeScale(0.5f);
    head.PlayShopWeaponAnimation(0.5f);
    EXPECT_TRUE(hands->IsAttacking());
    Frames(28);
    EXPECT_TRUE(hands->IsAttacking());
    Frames(4);
    EXPECT_FALSE(hands->IsAttacking());
    Engine::Time::SetTimeScale(1.0f);

    // A head destroyed during the pose leaves no stop behind to run.
    head.PlayShopWeaponAnimation(0.5f);
    Engine::Destroy(head.GetGameObject());
    Frames(40);
}

}  // namespace
}  // namespace HeadTest
