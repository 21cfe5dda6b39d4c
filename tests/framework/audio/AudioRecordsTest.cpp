/*
 * Checks how the music and sound records turn their fields into calls on the audio service. Each
 * test plays a record into a recorder that implements the service interface, then reads back the
 * list of calls. The random choice of clip and volume is judged by counts over many draws, so no
 * audio device or mixer is involved.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "framework/audio/AudioMusic.h"
#include "framework/audio/AudioSound.h"
#include "framework/audio/IAudioService.h"

namespace {

struct Played {
    bool music;
    Engine::AudioClipPtr clip;
    float volume;
};

// Appends plays in call order and keeps the clip pointer, so a test can compare identity as well
// as volume. The bind calls do nothing because no test here switches audio on or off.
class RecordingAudio final : public DEZ::IAudioService {
public:
    void BindMusic(const Engine::Observable<bool>&) override {}
    void BindSound(const Engine::Observable<bool>&) override {}
    void PlayMusic(Engine::AudioClipPtr clip, float volume) override {
        played.push_back({true, std::move(clip), volume});
    }
    void PlaySound(Engine::AudioClipPtr clip, float volume) override {
        played.push_back({false, std::move(clip), volume});
    }
    std::vector<Played> played;
};

Engine::AudioClipPtr Clip(const char* name) {
    return std::make_shared<Engine::AudioClip>(name, 1, std::vector<float>(8, 0.1f));
}

TEST(AudioRecordsTest, MusicPlaysItsClipAtItsVolume) {
    RecordingAudio audio;
    const DEZ::AudioMusic music{Clip("theme"), 0.6f};
    music.Play(audio);
    ASSERT_EQ(audio.played.size(), 1u);
    EXPECT_TRUE(audio.played[0].music);
    EXPECT_EQ(audio.played[0].clip, music._musicClip);
    EXPECT_FLOAT_EQ(audio.played[0].volume, 0.6f);
}

TEST(AudioRecordsTest, ASoundWithoutClipsPlaysNothing) {
    RecordingAudio audio;
    DEZ::AudioSound{}.Play(audio);
    EXPECT_TRUE(audio.played.empty());
}

TEST(AudioRecordsTest, ASoundDrawsItsClipAndVolumeUniformly) {
    // The fixed seed makes the draws repeat from run to run, so the tolerances below cannot pass
    // once and fail the next time.
    Engine::Random::InitState(11);
    RecordingAudio audio;
    const DEZ::AudioSound sound{{Clip("a"), Clip("b"), Clip("c")}, {0.2f, 0.6f}};
    constexpr int kDraws = 3000;
    for (int i = 0; i < kDraws; ++i) sound.Play(audio);

    std::map<const Engine::AudioClip*, int> clips;
    int lowerHalf = 0;
    for (const Played& p : audio.played) {
        EXPECT_FALSE(p.music);
        ++clips[p.clip.get()];
        EXPECT_GE(p.volume, 0.2f);
        EXPECT_LE(p.volume, 0.6f);
        // 0.4 is the middle of the range 0.2 to 0.6, so an even spread puts about half of the
        // draws below it.
        if (p.volume < 0.4f) ++lowerHalf;
    }
    ASSERT_EQ(clips.size(), 3u);
    // Each of the three clips is expected 1000 times out of 3000, give or take 200.
    for (const auto& [clip, count] : clips) EXPECT_NEAR(count, kDraws / 3, kDraws / 15);
    EXPECT_NEAR(lowerHalf, kDraws / 2, kDraws / 15);
}

TEST(AudioRecordsTest, AFixedVolumeRangeGivesThatVolume) {
    RecordingAudio audio;
    DEZ::AudioSound{{Clip("a")}, {0.3f, 0.3f}}.Play(audio);
    ASSERT_EQ(audio.played.size(), 1u);
    EXPECT_FLOAT_EQ(audio.played[0].volume, 0.3f);
}

}  // namespace
