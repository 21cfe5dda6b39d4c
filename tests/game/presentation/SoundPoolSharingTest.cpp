// A pooled source belongs to one Sound from its Play to its Stop, and a Sound with nothing to
// play holds none: content may give a sound record no synthesized sound at all ("SprayHead": []).
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/presentation/AudioChannel.h"
#include "game/presentation/Sound.h"

namespace {

using Zorbit::Sound;
using Zorbit::SoundData;

Engine::AudioClipPtr Tone(const char* name, float seconds) {
    const auto frames = static_cast<std::size_t>(seconds * Engine::AudioClip::Frequency);
    return std::make_shared<Engine::AudioClip>(name, 1, std::vector<float>(frames, 0.5f));
}

class SoundPoolSharingTest : public ::testing::Test {
protected:
    SoundPoolSharingTest() { channel._mixerGroup = &audio.Mixer().CreateGroup("Fx"); }

    std::unique_ptr<Sound> Looped(const SoundData& data) {
        auto sound = std::make_unique<Sound>(channel, data);
        sound->SetIsLooped(true);
        sound->SetVolume(1.0f);
        return sound;
    }

    Engine::AudioSystem audio;
    Engine::Scene scene;
    Zorbit::AudioChannel& channel =
        scene.CreateGameObject("Fx").AddComponent<Zorbit::AudioChannel>(audio);
    const Engine::AudioClipPtr spray = Tone("spray", 0.3f);
};

// How the first sound came to have nothing to play.
struct HolderCase {
    const char* name;
    void (*hold)(Sound& holder);
};

void PrintTo(const HolderCase& c, std::ostream* out) {
    *out << c.name;
}

class SoundPoolSharingCases : public SoundPoolSharingTest,
                              public ::testing::WithParamInterface<HolderCase> {};

TEST_P(SoundPoolSharingCases, AHeldSourceIsNeverLentToASecondSound) {
    auto holder = Looped(SoundData({spray}));
    GetParam().hold(*holder);
    // Nothing to play: the sound holds no source (the pool lends every source without a clip).
    EXPECT_EQ(holder->Source(), nullptr);

    auto other = Looped(SoundData({spray}));
    other->Play();
    ASSERT_TRUE(other->IsPlaying());
    EXPECT_NE(other->Source(), holder->Source()) << "one source lent to two sounds";

    holder->SetVolume(0.0f);
    holder->Stop();
    EXPECT_TRUE(other->IsPlaying()) << "stopping one sound silenced another";
    ASSERT_NE(other->Source(), nullptr);
    EXPECT_FLOAT_EQ(other->Source()->Volume(), 1.0f) << "one sound's volume reached another";
}

const HolderCase kHolders[] = {
    {"PlayedWithEmptyData",
     [](Sound& holder) {
         holder.SetData(SoundData::Empty());
         holder.Play();
     }},
    {"EmptiedWhilePlaying",
     [](Sound& holder) {
         holder.Play();
         holder.SetData(SoundData::Empty());
     }},
};

INSTANTIATE_TEST_SUITE_P(Cases, SoundPoolSharingCases, ::testing::ValuesIn(kHolders),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
