/*
 * Builds the audio service with its two channels over a silent mixer and follows a volume setting
 * from the key-value store to the mixer group. The path has two stages: injection hands over the
 * game storage and binds the channels to its levels, and Load then fills those levels from the
 * store. Tests therefore write the store first, inject, and load last. The remaining tests cover
 * which channel a sound lands on and what happens when the storage or a channel is absent.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/di/DiContainer.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "game/presentation/AudioChannel.h"
#include "game/presentation/AudioService.h"
#include "game/presentation/GameSounds.h"
#include "game/presentation/Sound.h"
#include "game/storage/GameStorage.h"

namespace {

using Zorbit::AudioChannelType;
using Zorbit::SoundData;

class AudioServiceTest : public ::testing::Test {
protected:
    AudioServiceTest() { storage.SetStore(store); }

    void Inject() {
        // The storage has to be bound before the service is injected; without it the injection
        // throws, as a test below expects.
        container.BindInstance(storage);
        container.InjectGameObject(audio.GetGameObject());
    }
    float Decibels(const char* parameter) {
        // A level no test expects, so that a failed read cannot pass for a result.
        float db = 123.0f;
        EXPECT_TRUE(mixer.Mixer().GetFloat(parameter, db)) << parameter;
        return db;
    }

    // Mixer and store come ahead of the scene, so they are destroyed after the components that
    // work on them.
    Engine::AudioSystem mixer;
    Engine::MemoryKeyValueStore store;
    Engine::Scene scene;
    Engine::DiContainer container;
    Zorbit::GameStorage& storage =
        scene.CreateGameObject("Storage").AddComponent<Zorbit::GameStorage>();
    Zorbit::AudioService& audio = Zorbit::BuildAudioService(scene, mixer);
    const SoundData click{
        {std::make_shared<Engine::AudioClip>("click", 1, std::vector<float>(2400, 0.5f))}};
};

TEST_F(AudioServiceTest, InjectionHandsItTheGameStorage) {
    EXPECT_EQ(audio.Storage(), nullptr);
    Inject();
    EXPECT_EQ(audio.Storage(), &storage);
}

TEST_F(AudioServiceTest, WithoutGameStorageInjectionFails) {
    EXPECT_THROW(container.InjectGameObject(audio.GetGameObject()), std::logic_error);
    // The failed injection leaves the service without a storage, just as it was built.
    EXPECT_EQ(audio.Storage(), nullptr);
}

TEST_F(AudioServiceTest, TheBuilderWiresEachChannelToTheMixerGroupOfItsName) {
    for (AudioChannelType type : {AudioChannelType::Fx, AudioChannelType::Scream}) {
        Zorbit::AudioChannel& channel = audio.Channel(type);
        Engine::MixerGroup* group = mixer.Mixer().FindGroup(ToString(type));
        ASSERT_NE(group, nullptr) << ToString(type);
        EXPECT_EQ(channel._mixerGroup, group);
        EXPECT_EQ(channel.GetGameObject().GetName(), ToString(type));
        EXPECT_EQ(&channel.GetTransform().GetParent()->GetGameObject(), &audio.GetGameObject());
        // Moving the parameter by the channel's own name and reading the group proves that the two
        // belong together, which comparing pointers alone would not.
        EXPECT_TRUE(mixer.Mixer().SetFloat(channel._parameterVolumeName, -12.0f));
        EXPECT_FLOAT_EQ(group->Volume(), -12.0f);
    }
    EXPECT_NE(&audio.Channel(AudioChannelType::Fx), &audio.Channel(AudioChannelType::Scream));
}

TEST_F(AudioServiceTest, ChannelsFollowTheStoredLevelsFromLoadOn) {
    store.SetFloat("SOUNDLEVEL", 0.5f);
    store.SetFloat("SCREAMLEVEL", 0.0f);
    // Both groups are raised to 0 dB so that the -80 seen after injection must come from the
    // binding.
    mixer.Mixer().SetFloat("FxVolume", 0.0f);
    mixer.Mixer().SetFloat("ScreamVolume", 0.0f);
    Inject();
    // Before the flow loads the settings both hold 0.
    EXPECT_FLOAT_EQ(Decibels("FxVolume"), -80.0f);
    EXPECT_FLOAT_EQ(Decibels("ScreamVolume"), -80.0f);
    storage.Load();
    // The stored 0.5 lands halfway on the built channel's -80..0 range: -80 + 0.5 * 80 = -40.
    EXPECT_FLOAT_EQ(Decibels("FxVolume"), -40.0f);
    EXPECT_FLOAT_EQ(Decibels("ScreamVolume"), -80.0f);
}

TEST_F(AudioServiceTest, AChangedSettingReachesOnlyItsOwnMixerGroupAtOnce) {
    Inject();
    storage.Load();  // fresh install: both at full volume
    Engine::MixerGroup& fx = *audio.Channel(AudioChannelType::Fx)._mixerGroup;
    Engine::MixerGroup& scream = *audio.Channel(AudioChannelType::Scream)._mixerGroup;
    EXPECT_FLOAT_EQ(fx.Volume(), 0.0f);
    EXPECT_FLOAT_EQ(scream.Volume(), 0.0f);

    // A quarter gives -80 + 0.25 * 80 = -60. Each change is followed by a look at the other group,
    // which must keep its level.
    storage.ScreamLevel.SetValue(0.25f);
    EXPECT_FLOAT_EQ(scream.Volume(), -60.0f);
    EXPECT_FLOAT_EQ(fx.Volume(), 0.0f);
    storage.SoundLevel.SetValue(0.0f);
    EXPECT_FLOAT_EQ(fx.Volume(), -80.0f);
    EXPECT_FLOAT_EQ(scream.Volume(), -60.0f);
}

TEST_F(AudioServiceTest, OneShotsAndSoundsPlayOnTheChannelTheyAreGiven) {
    Inject();
    Zorbit::AudioChannel& fx = audio.Channel(AudioChannelType::Fx);
    Zorbit::AudioChannel& scream = audio.Channel(AudioChannelType::Scream);

    audio.PlayOneShot(click, AudioChannelType::Fx);
    ASSERT_NE(fx.OneShotSource(), nullptr);
    EXPECT_EQ(fx.OneShotSource()->ActiveOneShots(), 1);
    EXPECT_EQ(fx.OneShotSource()->OutputGroup(), fx._mixerGroup);
    // A channel makes its one-shot source at the first one-shot, so null shows that nothing was
    // sent here.
    EXPECT_EQ(scream.OneShotSource(), nullptr);

    Zorbit::SoundPtr sound = audio.CreateSound(click, AudioChannelType::Scream);
    EXPECT_EQ(sound->Data(), click);
    EXPECT_FALSE(sound->IsPlaying());
    // A new sound starts at volume 0 and holds back until Play, which borrows a source from the
    // channel's pool.
    EXPECT_FLOAT_EQ(sound->Volume(), 0.0f);
    sound->Play();
    ASSERT_NE(sound->Source(), nullptr);
    EXPECT_EQ(sound->Source()->OutputGroup(), scream._mixerGroup);
    EXPECT_EQ(scream.Sources().size(), 1u);
    EXPECT_TRUE(fx.Sources().empty());
}

TEST_F(AudioServiceTest, AChannelTypeWithoutAChannelIsASetUpError) {
    auto& bare = scene.CreateGameObject("Bare").AddComponent<Zorbit::AudioService>();
    // One channel is borrowed from the built service and the other type is left without an entry.
    // Injection accepts the gap; the error comes when a sound is asked for on that type.
    bare._channels[AudioChannelType::Fx] = &audio.Channel(AudioChannelType::Fx);
    container.BindInstance(storage);
    container.InjectGameObject(bare.GetGameObject());  // binds the channels it has
    EXPECT_NO_THROW(bare.PlayOneShot(click, AudioChannelType::Fx));
    EXPECT_THROW(bare.PlayOneShot(click, AudioChannelType::Scream), std::logic_error);
    EXPECT_THROW(bare.CreateSound(click, AudioChannelType::Scream), std::logic_error);
}

}  // namespace
