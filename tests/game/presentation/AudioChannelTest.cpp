/*
 * Runs a channel on a silent audio system and reads its effect in three ways: the decibels in the
 * mixer, the loudest mixed sample, and the state of its sources. The fixture gives the channel a
 * mixer group and a parameter name, and a test that is about volume then binds a reactive property
 * through Setup. Volume changes and started sounds can be checked at once, while the end of a
 * sound needs StepFrames, which moves scene and audio on together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/host/HeadlessLoop.h"
#include "engine/rx/ReactiveProperty.h"
#include "game/presentation/AudioChannel.h"
#include "game/presentation/SoundData.h"

namespace {

using Zorbit::AudioChannel;
using Zorbit::SoundData;

// A mono clip of `seconds` at a constant level, so any voice playing it is audible at once.
Engine::AudioClipPtr Tone(float seconds) {
    // The cast drops a fraction of a frame. The level of 0.5 leaves ample room above the 0.1 that
    // the Peak checks ask for.
    const auto frames = static_cast<std::size_t>(seconds * Engine::AudioClip::Frequency);
    return std::make_shared<Engine::AudioClip>("tone", 1, std::vector<float>(frames, 0.5f));
}

class AudioChannelTest : public ::testing::Test {
protected:
    AudioChannelTest() {
        channel._parameterVolumeName = "FxVolume";
        channel._mixerGroup = &group;
    }

    float FxDecibels() {
        // A start value that no test expects: a failed read does not stop the helper, so the
        // caller's comparison must not pass by chance.
        float db = 123.0f;
        EXPECT_TRUE(audio.Mixer().GetFloat("FxVolume", db));
        return db;
    }
    // Loudest output sample over the next `frames` mixed frames.
    float Peak(int frames = 512) {
        // Two samples per frame, left and right: the default 512 frames need 1024 floats.
        std::vector<float> out(2 * static_cast<std::size_t>(frames));
        audio.Mix(out.data(), frames);
        float peak = 0.0f;
        for (float s : out) peak = std::max(peak, std::fabs(s));
        return peak;
    }
    void StepFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Scene and audio advance by the same step. Three steps make 50 ms, which is what the
            // timings in the one-shot test are counted in.
            Engine::HeadlessLoop::Step(scene);
            audio.Update(Engine::HeadlessLoop::kStep);
        }
    }

    Engine::AudioSystem audio;  // silent; outlives the scene
    // Members are built in this order: the group needs the mixer, and the channel needs both the
    // audio system and the scene.
    Engine::MixerGroup& group = audio.Mixer().CreateGroup("Fx");
    Engine::Scene scene;
    AudioChannel& channel = scene.CreateGameObject("Fx").AddComponent<AudioChannel>(audio);
    Engine::ReactiveProperty<float> volume{1.0f};
};

TEST_F(AudioChannelTest, StoredVolumeMapsLinearlyOntoDecibels) {
    struct Row {
        const char* name;
        glm::vec2 minMax;
        float nullVolume;
        float volume;
        float decibels;
    };
    // The expected level is low + (high - low) * volume, with the volume clamped to 0..1. A
    // quarter on -80..0 gives -80 + 0.25 * 80 = -60, and 1e-4 on -30..-6 gives -29.9976, within
    // the tolerance of -30.
    const Row rows[] = {
        {"silent at 0", {-80.0f, 0.0f}, -80.0f, 0.0f, -80.0f},
        {"unity at 1", {-80.0f, 0.0f}, -80.0f, 1.0f, 0.0f},
        {"halfway in decibels", {-80.0f, 0.0f}, -80.0f, 0.5f, -40.0f},
        {"a quarter", {-80.0f, 0.0f}, -80.0f, 0.25f, -60.0f},
        {"above 1 clamps", {-80.0f, 0.0f}, -80.0f, 1.5f, 0.0f},
        {"below 0 clamps to the low end", {-80.0f, 0.0f}, -80.0f, -0.5f, -80.0f},
        {"0 takes the null volume, not the range", {-30.0f, -6.0f}, -70.0f, 0.0f, -70.0f},
        {"just above 0 is on the range", {-30.0f, -6.0f}, -70.0f, 1e-4f, -30.0f},
        {"own range at 1", {-30.0f, -6.0f}, -70.0f, 1.0f, -6.0f},
    };
    channel.Setup(volume);
    for (const Row& row : rows) {
        channel._minMaxVolume = row.minMax;
        channel._nullVolume = row.nullVolume;
        // The range and null volume are written first because this change is what makes the
        // channel compute a level. Neighbouring rows hold different volumes, so each call is a
        // real change.
        volume.SetValue(row.volume);
        EXPECT_NEAR(FxDecibels(), row.decibels, 0.01f) << row.name;
        EXPECT_NEAR(group.Volume(), row.decibels, 0.01f) << row.name;
    }
}

TEST_F(AudioChannelTest, SetupAppliesTheCurrentValueAndALaterSetupReplacesTheBinding) {
    // Starts the parameter at the other end, so that -80 can only come from Setup itself.
    audio.Mixer().SetFloat("FxVolume", 0.0f);
    Engine::ReactiveProperty<float> muted{0.0f};
    channel.Setup(muted);
    EXPECT_FLOAT_EQ(FxDecibels(), -80.0f);  // at once, before any change

    channel.Setup(volume);
    EXPECT_FLOAT_EQ(FxDecibels(), 0.0f);
    // Were the first property still bound, 0.5 would pull the level to -40.
    muted.SetValue(0.5f);  // the old binding is gone
    EXPECT_FLOAT_EQ(FxDecibels(), 0.0f);
    volume.SetValue(0.5f);
    EXPECT_FLOAT_EQ(FxDecibels(), -40.0f);
}

TEST_F(AudioChannelTest, AParameterTheMixerLacksChangesNothingAndWarnsOnce) {
    Engine::LogCapture log;
    // Renamed before Setup, which writes the parameter at once. Setup and the later change both
    // miss it, yet one warning is expected.
    channel._parameterVolumeName = "NoSuchVolume";
    channel.Setup(volume);
    volume.SetValue(0.0f);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "NoSuchVolume"), 1);
    EXPECT_FLOAT_EQ(group.Volume(), 0.0f);
}

TEST_F(AudioChannelTest, VolumeZeroSilencesWhatThePoolPlays) {
    channel.Setup(volume);
    // Half a second has to outlast the five blocks mixed below, 2560 frames in all, or the last
    // check would find silence for the wrong reason.
    channel.PlayOneShot(SoundData({Tone(0.5f)}));
    EXPECT_GT(Peak(), 0.1f);
    volume.SetValue(0.0f);
    Peak();  // the group's gain glides down within a few milliseconds
    EXPECT_EQ(Peak(), 0.0f);
    volume.SetValue(1.0f);
    Peak();
    EXPECT_GT(Peak(), 0.1f);
}

TEST_F(AudioChannelTest, OneShotsOverlapOnTheirOwnSourceUntilTheyEnd) {
    EXPECT_EQ(channel.OneShotSource(), nullptr);
    const SoundData data({Tone(0.1f)});
    channel.PlayOneShot(data);
    Engine::AudioSource* source = channel.OneShotSource();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->OutputGroup(), &group);
    EXPECT_TRUE(channel.Sources().empty());  // not part of the pool

    // The clips last 100 ms. The first runs from 0 to 100 ms and the second from 50 to 150 ms, so
    // one is left at 117 ms and none at 167 ms.
    StepFrames(3);  // 50 ms: the first is still sounding when the second starts
    channel.PlayOneShot(data);
    EXPECT_EQ(channel.OneShotSource(), source);
    EXPECT_EQ(source->ActiveOneShots(), 2);
    EXPECT_EQ(source->Clip(), nullptr);  // one-shots leave the source's own clip alone
    StepFrames(4);                       // 117 ms: the first has ended
    EXPECT_EQ(source->ActiveOneShots(), 1);
    StepFrames(3);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioChannelTest, EmptyDataPlaysNothing) {
    for (const SoundData& data :
         {SoundData::Empty(), SoundData(std::vector<Engine::AudioClipPtr>{})}) {
        channel.PlayOneShot(data);
        // The source is made even when there is nothing to play.
        ASSERT_NE(channel.OneShotSource(), nullptr);
        EXPECT_EQ(channel.OneShotSource()->ActiveOneShots(), 0);
        EXPECT_FALSE(channel.OneShotSource()->IsPlaying());
        EXPECT_EQ(Peak(), 0.0f);
    }
}

TEST_F(AudioChannelTest, PoolLendsTheFirstSourceWithoutAClipAndGrowsWhenAllAreLent) {
    Engine::AudioSource& first = channel.GetFreeSource();
    EXPECT_EQ(channel.Sources().size(), 1u);
    EXPECT_EQ(&channel.GetFreeSource(), &first);  // no clip yet: still free
    first.SetClip(Tone(0.1f));
    Engine::AudioSource& second = channel.GetFreeSource();
    EXPECT_NE(&second, &first);
    second.SetClip(Tone(0.1f));
    Engine::AudioSource& third = channel.GetFreeSource();
    EXPECT_EQ(channel.Sources().size(), 3u);

    first.SetClip(nullptr);  // given back
    // The third source has no clip either, so two are free here and the earlier one in the pool is
    // lent.
    EXPECT_EQ(&channel.GetFreeSource(), &first);
    EXPECT_EQ(channel.Sources().size(), 3u);
    for (Engine::AudioSource* source : {&first, &second, &third}) {
        EXPECT_EQ(source->OutputGroup(), &group);
        EXPECT_FALSE(source->IsPlaying());
    }
}

TEST_F(AudioChannelTest, CreateSourceRoutesButDoesNotPoolAndTheChannelTakesItsSourcesAlong) {
    const int before = audio.SourceCount();
    Engine::AudioSource& made = channel.CreateSource();
    EXPECT_EQ(made.OutputGroup(), &group);
    EXPECT_TRUE(channel.Sources().empty());
    channel.GetFreeSource();
    channel.PlayOneShot(SoundData({Tone(0.1f)}));
    // One from CreateSource, one from the pool and one for the one-shots.
    EXPECT_EQ(audio.SourceCount(), before + 3);

    Engine::Destroy(channel.GetGameObject());
    StepFrames(1);
    EXPECT_EQ(audio.SourceCount(), before);
}

}  // namespace
