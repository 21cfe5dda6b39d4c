/*
 * Exercises a sound that borrows an audio source from a channel's pool on Play and gives it back
 * on Stop, on disposal or when its last handle goes. The tests make sounds on the fixture's
 * channel, run scene frames with audio updates, then look at the borrowed source: its clip,
 * volume, loop flag and position. A source with a clip counts as lent, so giving it back clears
 * the clip. A sound that merely runs out keeps its source. Volume and loop are stored in the sound
 * and passed to whichever source it holds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/host/HeadlessLoop.h"
#include "engine/rx/CompositeDisposable.h"
#include "game/presentation/AudioChannel.h"
#include "game/presentation/Sound.h"

namespace {

using Zorbit::Sound;
using Zorbit::SoundData;

Engine::AudioClipPtr Tone(const char* name, float seconds) {
    const auto frames = static_cast<std::size_t>(seconds * Engine::AudioClip::Frequency);
    // The constant level of 0.5 has no zero samples, so Silent cannot mistake an audible tone for
    // silence.
    return std::make_shared<Engine::AudioClip>(name, 1, std::vector<float>(frames, 0.5f));
}

class SoundTest : public ::testing::Test {
protected:
    SoundTest() { channel._mixerGroup = &audio.Mixer().CreateGroup("Scream"); }

    // A new Sound starts unlooped and at volume 0, so both are set here before any Play.
    std::unique_ptr<Sound> Looped(const SoundData& data, float volume = 1.0f) {
        auto sound = std::make_unique<Sound>(channel, data);
        sound->SetIsLooped(true);
        sound->SetVolume(volume);
        return sound;
    }
    // Frames of the scene with the audio mixed after each, as the real-time loop does.
    void StepFrames(int frames) {
        // The tests count on 60 steps a second: 6 frames are 0.1 s and 15 frames are 0.25 s.
        for (int i = 0; i < frames; ++i) {
            Engine::HeadlessLoop::Step(scene);
            audio.Update(Engine::HeadlessLoop::kStep);
        }
    }
    // The buffer has two samples per frame, 1024 for the default 512, and one nonzero sample is
    // enough to answer false.
    bool Silent(int frames = 512) {
        std::vector<float> out(2 * static_cast<std::size_t>(frames));
        audio.Mix(out.data(), frames);
        for (float s : out) {
            if (s != 0.0f) return false;
        }
        return true;
    }

    // The order of these members matters: the channel is made from both the audio system and the
    // scene, so they must exist first. Destruction runs in reverse, so the scene goes before the
    // audio system.
    Engine::AudioSystem audio;
    Engine::Scene scene;
    Zorbit::AudioChannel& channel =
        scene.CreateGameObject("Scream").AddComponent<Zorbit::AudioChannel>(audio);
    const Engine::AudioClipPtr shout = Tone("shout", 0.2f);
    const Engine::AudioClipPtr spray = Tone("spray", 0.3f);
};

TEST_F(SoundTest, TwoLoopingSoundsTakeTwoSourcesAndAThirdReusesTheOneGivenBack) {
    auto a = Looped(SoundData({shout}));
    auto b = Looped(SoundData({spray}));
    a->Play();
    b->Play();
    ASSERT_NE(a->Source(), nullptr);
    ASSERT_NE(b->Source(), nullptr);
    EXPECT_NE(a->Source(), b->Source());
    StepFrames(30);  // longer than either clip: looping keeps both going
    EXPECT_TRUE(a->IsPlaying());
    EXPECT_TRUE(b->IsPlaying());

    // Stop leaves the sound without a source, so the pointer is kept to inspect the source
    // afterwards.
    Engine::AudioSource* given = a->Source();
    a->Stop();
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_EQ(a->Source(), nullptr);
    EXPECT_EQ(given->Clip(), nullptr);
    EXPECT_FALSE(given->IsPlaying());

    auto c = Looped(SoundData({shout}));
    c->Play();
    EXPECT_EQ(c->Source(), given);
    EXPECT_EQ(channel.Sources().size(), 2u);
}

TEST_F(SoundTest, ASoundWhoseVolumeWasNeverSetIsSilent) {
    Sound sound(channel, SoundData({spray}));
    EXPECT_FLOAT_EQ(sound.Volume(), 0.0f);
    EXPECT_FALSE(sound.IsLooped());
    sound.Play();
    EXPECT_TRUE(sound.IsPlaying());
    EXPECT_FLOAT_EQ(sound.Source()->Volume(), 0.0f);
    EXPECT_TRUE(Silent());

    sound.SetVolume(1.0f);  // reaches the held source at once
    EXPECT_FALSE(Silent());
}

TEST_F(SoundTest, VolumeAndLoopGoToTheHeldSourceAtOnceAndToTheNextBorrowedOne) {
    Sound sound(channel, SoundData({shout}));
    sound.SetVolume(0.3f);
    sound.Play();
    Engine::AudioSource* source = sound.Source();
    EXPECT_FLOAT_EQ(source->Volume(), 0.3f);
    EXPECT_FALSE(source->Loop());
    sound.SetVolume(0.7f);
    sound.SetIsLooped(true);
    EXPECT_FLOAT_EQ(source->Volume(), 0.7f);
    EXPECT_TRUE(source->Loop());

    sound.Stop();
    source->SetVolume(1.0f);  // whatever the pool's last user left
    source->SetLoop(false);
    sound.Play();
    // If another source were lent, the two checks below would read one that the sound does not
    // hold.
    ASSERT_EQ(sound.Source(), source);
    EXPECT_FLOAT_EQ(source->Volume(), 0.7f);
    EXPECT_TRUE(source->Loop());
}

TEST_F(SoundTest, PlayWhilePlayingDoesNotRestart) {
    auto sound = Looped(SoundData({spray}));
    sound->Play();
    StepFrames(6);
    // Six frames put the position near 0.1 s, clear of 0, so a restart would show as a drop.
    const float time = sound->Source()->GetTime();
    EXPECT_GT(time, 0.05f);
    sound->Play();
    EXPECT_FLOAT_EQ(sound->Source()->GetTime(), time);
}

TEST_F(SoundTest, ASoundThatEndedByItselfKeepsItsSourceAndPlaysTheSameClipAgain) {
    Sound sound(channel, SoundData({shout, spray}));
    sound.SetVolume(1.0f);
    sound.Play();
    Engine::AudioSource* source = sound.Source();
    // Either clip may have been drawn, so the one on the source is remembered: playing again must
    // not draw anew.
    const Engine::AudioClipPtr clip = source->Clip();
    StepFrames(20);  // 0.33 s: past the end of either clip
    EXPECT_FALSE(sound.IsPlaying());
    EXPECT_EQ(sound.Source(), source);
    EXPECT_EQ(source->Clip(), clip);  // still lent: the pool does not hand it out
    EXPECT_NE(&channel.GetFreeSource(), source);

    sound.Play();
    EXPECT_TRUE(sound.IsPlaying());
    EXPECT_EQ(source->Clip(), clip);
    EXPECT_LT(source->GetTime(), 0.01f);
}

TEST_F(SoundTest, SetDataSwapsTheClipOfAPlayingSoundWithoutStartingOver) {
    auto sound = Looped(SoundData({spray}));
    sound->SetData(SoundData({shout}));  // no source yet: only stored
    EXPECT_EQ(sound->Data(), SoundData({shout}));
    EXPECT_EQ(sound->Source(), nullptr);

    sound->SetData(SoundData({spray}));
    sound->Play();
    StepFrames(6);  // 0.1 s into the spray
    sound->SetData(SoundData({shout}));
    EXPECT_TRUE(sound->IsPlaying());
    EXPECT_EQ(sound->Source()->Clip(), shout);
    // The position carries over to the new clip: 0.1 s into the 0.3 s spray becomes 0.1 s into the
    // 0.2 s shout.
    EXPECT_NEAR(sound->Source()->GetTime(), 0.1f, 0.01f);
    StepFrames(9);  // 0.25 s into a 0.2 s loop wraps to 0.05 s
    sound->SetData(SoundData({spray}));
    EXPECT_EQ(sound->Source()->Clip(), spray);
    EXPECT_NEAR(sound->Source()->GetTime(), 0.05f, 0.01f);
}

TEST_F(SoundTest, SetDataOnAStoppedHeldSoundSwapsTheClipAndStaysStopped) {
    Sound sound(channel, SoundData({shout}));
    sound.Play();
    StepFrames(15);  // the unlooped shout has ended
    ASSERT_FALSE(sound.IsPlaying());
    // The ended sound still holds its source, so the new clip reaches it at once, while a sound
    // without a source only stores the data.
    sound.SetData(SoundData({spray}));
    EXPECT_FALSE(sound.IsPlaying());
    EXPECT_EQ(sound.Source()->Clip(), spray);
    sound.Play();
    EXPECT_EQ(sound.Source()->Clip(), spray);
}

TEST_F(SoundTest, DisposalStopsAndGivesTheSourceBackTheWayTheOwnersUseIt) {
    Engine::CompositeDisposable level;
    auto kept = std::make_shared<Sound>(channel, SoundData({spray}));
    auto dropped = std::make_shared<Sound>(channel, SoundData({shout}));
    // Only one sound joins the composite. The other hangs on the test's handle alone, so each is
    // disposed of in its own way.
    level.Add(kept);
    kept->SetIsLooped(true);
    kept->Play();
    dropped->Play();
    Engine::AudioSource* keptSource = kept->Source();
    Engine::AudioSource* droppedSource = dropped->Source();

    dropped.reset();  // a handle let go of stops as well
    EXPECT_EQ(droppedSource->Clip(), nullptr);
    level.Clear();
    EXPECT_TRUE(kept->IsDisposed());
    EXPECT_FALSE(kept->IsPlaying());
    EXPECT_EQ(keptSource->Clip(), nullptr);
    kept->Play();  // a disposed sound may be played again
    EXPECT_TRUE(kept->IsPlaying());
    EXPECT_FALSE(kept->IsDisposed());
}

TEST_F(SoundTest, AHandleOutlivingItsChannelDoesNothing) {
    auto sound = Looped(SoundData({spray}));
    sound->Play();
    // Once the next frame has run, `channel` refers to a destroyed component, so the rest of this
    // test must use neither it nor Looped.
    Engine::Destroy(channel.GetGameObject());
    StepFrames(1);  // the channel and its sources are gone
    EXPECT_FALSE(sound->IsPlaying());
    EXPECT_EQ(sound->Source(), nullptr);
    sound->SetVolume(0.5f);
    sound->SetData(SoundData({shout}));
    sound->Play();
    EXPECT_FALSE(sound->IsPlaying());
    sound->Stop();
}

}  // namespace
