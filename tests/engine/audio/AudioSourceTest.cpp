/*
 * Checks what sources, mixer groups and the limiter do to the mixed samples, and when sounds end.
 * The fixture tests pull frames straight from the system; as gain changes glide, they mix past the
 * glide before comparing steady levels. The silent backend tests drive Update with frame times
 * instead, watching playing state and submitted frames. Constant clips make the expected level a
 * plain product of gains, and clip use counts show when a voice has let go.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/Decibels.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Time.h"
#include "tests/engine/audio/AudioTestClips.h"

using namespace Engine;
using namespace AudioTest;

namespace {

constexpr int Ramp = AudioVoice::GainRampFrames;

// A silent system and a buffer to mix into: the source tests look at the mix itself.
struct MixFixture : ::testing::Test {
    AudioSystem audio;
    // Returns interleaved stereo, two floats a frame: frame 3 has its left sample at 6 and its
    // right at 7. Calls follow on from each other, so mixing Ramp frames and dropping them moves
    // the voices past the glide.
    std::vector<float> Mix(int frames) {
        std::vector<float> out(2 * static_cast<std::size_t>(frames));
        audio.Mix(out.data(), frames);
        return out;
    }
    static float Left(const std::vector<float>& mix, int frame) {
        return mix[2 * static_cast<std::size_t>(frame)];
    }
};

using AudioSourceMix = MixFixture;

TEST_F(AudioSourceMix, LoopWrapsWithoutASeam) {
    const int n = 1000;
    auto clip = LoopingSine(n, 5);
    AudioSource& source = audio.CreateSource("loop");
    source.SetClip(clip);
    source.SetLoop(true);
    source.Play();
    const auto warmup = Mix(Ramp);  // the start glide
    const auto mix = Mix(3 * n + 17);
    for (int i = 0; i < 3 * n + 17; ++i) {
        // The warm-up used up Ramp frames, so mix frame i plays clip frame i + Ramp, wrapped. The
        // 3017 frames cross the loop point at least three times.
        const float expected = clip->Samples()[static_cast<std::size_t>((i + Ramp) % n)];
        ASSERT_FLOAT_EQ(Left(mix, i), expected) << "frame " << i;
        ASSERT_EQ(mix[2 * static_cast<std::size_t>(i) + 1], Left(mix, i)) << "mono to both";
    }
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioSourceMix, LoopAtAnOddPitchStaysContinuousAcrossTheLoopPoint) {
    const int n = 480;
    // A cosine peaks at the loop point, where a seam would show most.
    auto clip = Clip(n, [=](int i) {
        return 0.5f * static_cast<float>(std::cos(2.0 * std::numbers::pi * i / n));
    });
    AudioSource& source = audio.CreateSource();
    source.SetClip(clip);
    source.SetLoop(true);
    // At this rate one pass takes 480 / 1.37, about 350.4 output frames, so the loop point falls
    // between frames and lands differently from pass to pass.
    source.SetPitch(1.37f);
    source.Play();
    Mix(Ramp);
    const auto mix = Mix(10 * n);
    // The largest step of the clip, scaled by the rate, bounds every output step; a
    // seam (a jump back to the start without interpolating across it) would exceed it.
    float clipStep = 0.0f;
    for (int i = 0; i < n; ++i)
        clipStep =
            std::max(clipStep, std::fabs(clip->Samples()[static_cast<std::size_t>((i + 1) % n)] -
                                         clip->Samples()[static_cast<std::size_t>(i)]));
    for (int i = 1; i < 10 * n; ++i)
        ASSERT_LE(std::fabs(Left(mix, i) - Left(mix, i - 1)), clipStep * 1.37f + 1e-5f) << i;
}

TEST_F(AudioSourceMix, GroupGainReachesTheMixAfterAGlide) {
    MixerGroup& effects = audio.Mixer().CreateGroup("Effects");
    MixerGroup& hits = audio.Mixer().CreateGroup("Hits", &effects);
    audio.Mixer().SetFloat("EffectsVolume", -6.0f);
    audio.Mixer().SetFloat("HitsVolume", -6.0f);
    AudioSource& source = audio.CreateSource();
    source.SetClip(Constant(4800, 0.5f));
    source.SetOutputGroup(&hits);
    source.SetVolume(0.5f);
    source.Play();
    const auto mix = Mix(2 * Ramp);
    const float g = DecibelsToGain(-6.0f);
    EXPECT_GT(Left(mix, 0), 0.0f);
    EXPECT_LT(Left(mix, 0), 0.01f) << "a new voice glides in instead of clicking";
    // Hits sits under Effects, so both -6 dB levels apply: 0.5 sample x 0.5 volume x 0.5012 x
    // 0.5012 is about 0.0628.
    EXPECT_FLOAT_EQ(Left(mix, 2 * Ramp - 1), 0.5f * 0.5f * g * g);
}

TEST_F(AudioSourceMix, StopFadesOutWithinTheGlideAndEndsEveryVoice) {
    AudioSource& source = audio.CreateSource();
    source.SetClip(Constant(48000, 0.5f));
    source.SetLoop(true);
    source.Play();
    source.PlayOneShot(Constant(48000, 0.25f));
    Mix(Ramp);
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    // The state changes at once although the voices are still to fade: the next mix starts near
    // 0.5 + 0.25 = 0.75, hence the 0.7 bound below.
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.ActiveOneShots(), 0);
    const auto tail = Mix(Ramp + 2);
    EXPECT_GT(Left(tail, 0), 0.7f) << "no click: the stop fades";
    EXPECT_EQ(Left(tail, Ramp + 1), 0.0f);
    EXPECT_EQ(Left(Mix(10), 9), 0.0f);
}

TEST_F(AudioSourceMix, PauseFreezesAndUnPauseResumesWhereItWas) {
    AudioSource& source = audio.CreateSource();
    source.SetClip(Constant(48000, 0.5f));
    source.Play();
    Mix(4800);
    const float before = source.GetTime();
    // 4800 frames are 0.1 seconds at 48000 a second. The 4800 mixed during the pause must not
    // count, so the position ends at 0.2 and not 0.3.
    EXPECT_NEAR(before, 0.1f, 1e-6f);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    const auto paused = Mix(4800);
    EXPECT_TRUE(std::all_of(paused.begin(), paused.end(), [](float v) { return v == 0.0f; }));
    EXPECT_EQ(source.GetTime(), before);
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    const auto resumed = Mix(4800);
    EXPECT_LT(Left(resumed, 0), 0.01f) << "resumes from silence";
    EXPECT_NEAR(source.GetTime(), 0.2f, 1e-6f);
}

TEST_F(AudioSourceMix, OneShotsLeaveTheOwnClipAloneAndTheOldestIsStolen) {
    AudioSource& source = audio.CreateSource();
    source.SetClip(Constant(48000, 0.1f));
    source.SetLoop(true);
    source.SetMaxOneShotVoices(2);
    source.Play();
    Mix(480);
    const float time = source.GetTime();
    auto a = Constant(48000, 0.2f);
    source.PlayOneShot(a);
    source.PlayOneShot(Constant(48000, 0.2f));
    source.PlayOneShot(Constant(48000, 0.2f));
    // The third one-shot goes over the limit of 2 and takes the place of a. The count is 2 right
    // away, even though the stolen voice still has its fade to play.
    EXPECT_EQ(source.ActiveOneShots(), 2);
    Mix(4 * Ramp);
    // Own clip 0.1 plus two one-shots 0.2 once the stolen oldest one has faded out.
    EXPECT_FLOAT_EQ(Left(Mix(1), 0), 0.1f + 0.2f + 0.2f);
    EXPECT_GT(source.GetTime(), time) << "the own clip kept playing";
    EXPECT_EQ(a.use_count(), 1) << "the stolen voice let go of its clip";
}

TEST_F(AudioSourceMix, DestroyingASourceDropsItsVoices) {
    AudioSource& keep = audio.CreateSource("keep");
    AudioSource& gone = audio.CreateSource("gone");
    auto clip = Constant(48000, 0.25f);
    keep.SetClip(clip);
    gone.SetClip(clip);
    keep.Play();
    gone.Play();
    gone.PlayOneShot(clip);
    Mix(Ramp);
    audio.DestroySource(gone);
    EXPECT_EQ(audio.SourceCount(), 1);
    // The three voices summed to 0.75; the very next frame has to hold keep's 0.25 alone, so a
    // destroyed source gets no fade, unlike a stopped one.
    EXPECT_FLOAT_EQ(Left(Mix(1), 0), 0.25f);
    EXPECT_EQ(clip.use_count(), 3) << "held by this test, keep's clip and keep's voice only";
}

TEST_F(AudioSourceMix, SixtyFourLoudVoicesStayWithinFullScale) {
    audio.Mixer().SetFloat("MasterVolume", 20.0f);
    // The sign flips every 24 frames, so 4800 frames hold 100 whole periods and the loop is
    // regular. The voices start together and in phase, which makes their peaks add up.
    auto square = Clip(4800, [](int i) { return (i / 24) % 2 ? 1.0f : -1.0f; });
    for (int v = 0; v < 64; ++v) {
        AudioSource& s = audio.CreateSource();
        s.SetClip(square);
        s.SetLoop(true);
        s.Play();
        // With its own clip and a one-shot per source, 64 sources ask for 128 voices; the +20 dB
        // master is a gain of 10 on top.
        s.PlayOneShot(square);
    }
    const auto mix = Mix(9600);
    for (float x : mix) {
        ASSERT_TRUE(x >= -1.0f && x <= 1.0f) << x;
    }
    // The peaks must also come close to full scale, or a silent mix would pass the range check.
    EXPECT_GT(*std::max_element(mix.begin(), mix.end()), 0.99f);
    EXPECT_LT(*std::min_element(mix.begin(), mix.end()), -0.99f);
}

TEST_F(AudioSourceMix, QuietMixPassesTheLimiterUnchanged) {
    AudioSource& s = audio.CreateSource();
    s.SetClip(Constant(4800, AudioSystem::LimiterThreshold));
    s.Play();
    EXPECT_FLOAT_EQ(Left(Mix(2 * Ramp), 2 * Ramp - 1), AudioSystem::LimiterThreshold);
}

// Playback ends follow simulated time on the silent backend, frame for frame.
struct EndRow {
    const char* name;
    float pitch;
    bool oneShot;
    int framesToEnd;  // 1/60 s frames until the sound is over
};

TEST(AudioSystemSilent, SoundsEndAfterTheirLengthAtSixtyFramesPerSecond) {
    const EndRow rows[] = {
        {"one-shot at pitch 1", 1.0f, true, 30},
        {"one-shot at pitch 2 plays in half the time", 2.0f, true, 15},
        {"own clip at pitch 1", 1.0f, false, 30},
        {"own clip at pitch 2 plays in half the time", 2.0f, false, 15},
        {"own clip at pitch 0.5 plays in twice the time", 0.5f, false, 60},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Time::Reset();
        AudioSystem audio;
        AudioSource& source = audio.CreateSource();
        auto clip = Constant(Seconds(0.5), 0.5f);
        source.SetPitch(row.pitch);
        if (row.oneShot) {
            source.PlayOneShot(clip);
        } else {
            source.SetClip(clip);
            source.Play();
        }
        // At pitch 1 each update plays 48000 / 60 = 800 frames: after 29 the clip has 800 of its
        // 24000 left, and the update after the loop finishes it.
        for (int f = 1; f < row.framesToEnd; ++f) {
            Time::Advance(1.0 / 60.0);
            audio.Update();
            ASSERT_TRUE(source.IsPlaying()) << "frame " << f;
        }
        Time::Advance(1.0 / 60.0);
        audio.Update();
        EXPECT_FALSE(source.IsPlaying());
        EXPECT_EQ(source.ActiveOneShots(), 0);
        // An own clip stays held by its source after it ends, so only the one-shot rows can expect
        // a count of 1.
        if (row.oneShot) {
            EXPECT_EQ(clip.use_count(), 1) << "the finished voice was freed";
        }
    }
    Time::Reset();
}

TEST(AudioSystemSilent, PacesByFrameTimeCarryingFractionsAndIgnoresTimeScale) {
    Time::Reset();
    auto backend = std::make_unique<SilentAudioBackend>();
    // Taken before the move: ownership passes to the system but the object stays where it is, so
    // the reference holds as long as audio lives.
    SilentAudioBackend& silent = *backend;
    AudioSystem audio(std::move(backend));
    // A zero scale stops scaled time, so the 10 seconds of frames below can only come from
    // unscaled time.
    Time::SetTimeScale(0.0f);
    for (int f = 0; f < 600; ++f) {
        Time::Advance(1.0 / 60.0);
        audio.Update();
    }
    EXPECT_EQ(silent.SubmittedFrames(), 10 * AudioClip::Frequency);
    for (int f = 0; f < 3; ++f) audio.Update(1.0 / 144.0);  // 333.33 frames each
    // Dropping each third would give 999; carrying them makes 1000.
    EXPECT_EQ(silent.SubmittedFrames(), 10 * AudioClip::Frequency + 1000);
    Time::Reset();
}

}  // namespace
