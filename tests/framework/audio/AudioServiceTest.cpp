/*
 * Runs the audio service as a component in a scene, on an engine audio system that plays without a
 * host loop. Tests call the service, step the scene and the mixer together, and then read the
 * result from the mixer parameters and from the two sources the service owns. Time passes only
 * through those steps, so clip positions and ends are counted in frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/host/HeadlessLoop.h"
#include "engine/rx/ReactiveProperty.h"
#include "framework/audio/AudioService.h"

namespace {

// The frame count is the length times the sample rate, cut to a whole number, so the clip lasts
// the given seconds and tests can reason about when it ends.
Engine::AudioClipPtr Tone(const char* name, float seconds) {
    const auto frames = static_cast<std::size_t>(seconds * Engine::AudioClip::Frequency);
    return std::make_shared<Engine::AudioClip>(name, 1, std::vector<float>(frames, 0.5f));
}

// The suite is named apart from the game's own AudioServiceTest.
class FrameworkAudioServiceTest : public ::testing::Test {
protected:
    float Decibels(const std::string& parameter) {
        // Starts at a value that no test expects, so a failed lookup cannot be mistaken for 0 or
        // -80 decibels.
        float db = 123.0f;
        EXPECT_TRUE(mixer.Mixer().GetFloat(parameter, db)) << parameter;
        return db;
    }
    // The scene steps first and the mixer then advances by the same step, which keeps playback
    // time in line with frame time.
    void StepFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            Engine::HeadlessLoop::Step(scene);
            mixer.Update(Engine::HeadlessLoop::kStep);
        }
    }

    // Order matters: the service is created from both the scene and the mixer, so they are
    // declared before it. The mixer also comes before the scene, so it is still alive when the
    // scene is destroyed.
    Engine::AudioSystem mixer;
    Engine::Scene scene;
    DEZ::AudioService& audio =
        scene.CreateGameObject("Audio").AddComponent<DEZ::AudioService>(mixer);
};

TEST_F(FrameworkAudioServiceTest, MusicAndSoundPlayThroughTheirOwnGroups) {
    Engine::MixerGroup* music = mixer.Mixer().FindGroup("Music");
    Engine::MixerGroup* sound = mixer.Mixer().FindGroup("Sound");
    ASSERT_NE(music, nullptr);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(audio.MusicSource().OutputGroup(), music);
    EXPECT_EQ(audio.SoundSource().OutputGroup(), sound);
    EXPECT_TRUE(audio.MusicSource().Loop());
    EXPECT_EQ(mixer.SourceCount(), 2);

    // The sources are counted after a full step, so the test does not demand that they leave the
    // mixer inside the call itself.
    Engine::Destroy(audio.GetGameObject());
    StepFrames(1);
    EXPECT_EQ(mixer.SourceCount(), 0);
}

TEST_F(FrameworkAudioServiceTest, ASwitchSetsItsParameterOnEveryValueAndRebindingDropsTheOld) {
    struct Binder {
        const char* parameter;
        // A member pointer lets one body check both switches, each against its own mixer
        // parameter.
        void (DEZ::AudioService::*bind)(const Engine::Observable<bool>&);
    };
    const Binder binders[] = {{"MusicVolume", &DEZ::AudioService::BindMusic},
                              {"SoundVolume", &DEZ::AudioService::BindSound}};
    for (const Binder& binder : binders) {
        SCOPED_TRACE(binder.parameter);
        Engine::ReactiveProperty<bool> first{false};
        (audio.*binder.bind)(first);
        EXPECT_FLOAT_EQ(Decibels(binder.parameter), -80.0f);  // the current value at once
        first.SetValue(true);
        EXPECT_FLOAT_EQ(Decibels(binder.parameter), 0.0f);

        Engine::ReactiveProperty<bool> second{true};
        (audio.*binder.bind)(second);
        first.SetValue(false);  // no longer bound
        EXPECT_FLOAT_EQ(Decibels(binder.parameter), 0.0f);
        second.SetValue(false);
        EXPECT_FLOAT_EQ(Decibels(binder.parameter), -80.0f);
    }
    // Each switch only moves its own parameter.
    Engine::ReactiveProperty<bool> musicOn{true};
    audio.BindMusic(musicOn);
    // The loop left the sound switch at -80. Had binding the music to true touched both
    // parameters, this would read 0.
    EXPECT_FLOAT_EQ(Decibels("SoundVolume"), -80.0f);
}

TEST_F(FrameworkAudioServiceTest, PlayMusicStartsOverWithTheNewClipAndVolume) {
    const Engine::AudioClipPtr theme = Tone("theme", 0.5f);
    audio.PlayMusic(theme, 0.8f);
    // Ten frames of 1/60 second are about 0.17 s, well inside the 0.5 s clip, so the restart below
    // begins from a position that is clearly not zero.
    StepFrames(10);
    EXPECT_GT(audio.MusicSource().GetTime(), 0.1f);

    const Engine::AudioClipPtr menu = Tone("menu", 0.5f);
    audio.PlayMusic(menu, 0.4f);
    EXPECT_EQ(audio.MusicSource().Clip(), menu);
    EXPECT_FLOAT_EQ(audio.MusicSource().Volume(), 0.4f);
    EXPECT_TRUE(audio.MusicSource().IsPlaying());
    EXPECT_FLOAT_EQ(audio.MusicSource().GetTime(), 0.0f);
    audio.PlayMusic(menu, 0.4f);  // the same clip again also starts over
    // 40 frames are about 0.67 s, longer than the 0.5 s clip.
    StepFrames(40);               // past its end: the music loops
    EXPECT_TRUE(audio.MusicSource().IsPlaying());
}

TEST_F(FrameworkAudioServiceTest, SoundsAreOneShotsThatOverlap) {
    const Engine::AudioClipPtr pop = Tone("pop", 0.2f);
    audio.PlaySound(pop, 0.5f);
    audio.PlaySound(pop, 1.0f);
    EXPECT_EQ(audio.SoundSource().ActiveOneShots(), 2);
    // One-shots leave the clip slot of the source empty, which is why a second sound does not
    // replace the first.
    EXPECT_EQ(audio.SoundSource().Clip(), nullptr);
    // A null clip is accepted and adds no one-shot.
    audio.PlaySound(nullptr, 1.0f);
    EXPECT_EQ(audio.SoundSource().ActiveOneShots(), 2);
    // 13 frames are about 0.217 s, just past the end of the 0.2 s clip, so both one-shots have run
    // out.
    StepFrames(13);
    EXPECT_FALSE(audio.SoundSource().IsPlaying());
}

}  // namespace
