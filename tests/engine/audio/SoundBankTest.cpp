/*
 * Builds one sound bank from seed 7 and checks every clip in it by measurement: peak, loudness,
 * length, and how its ends behave. Looping clips are judged on their wrap-around step and
 * steadiness, one-shots on a quiet start and end. Rebuilding a variation straight from a seed must
 * match the shared bank sample for sample. A separate test writes a small stereo clip to disk and
 * decodes the bytes by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/Decibels.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/Synthesizer.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"

using namespace Engine;

namespace {

// One bank for the suite: building it is the expensive part.
class SoundBankSuite : public ::testing::Test {
protected:
    // Seed 7 must match the one passed to SoundBank::Build in the same-seed test, which compares
    // against this bank.
    static void SetUpTestSuite() { _bank = new SoundBank(7); }
    static void TearDownTestSuite() {
        delete _bank;
        _bank = nullptr;
    }
    static const SoundBank& Bank() { return *_bank; }

private:
    static inline SoundBank* _bank = nullptr;
};

float Peak(const AudioClip& clip) {
    float peak = 0.0f;
    for (float x : clip.Samples()) peak = std::max(peak, std::fabs(x));
    return peak;
}

// Root mean square over count samples starting at from. The caller keeps from + count within the
// vector and count above zero, since a zero count divides zero by zero. The sum is kept in double
// so that many tiny squares don't lose precision.
float Rms(const std::vector<float>& s, std::size_t from, std::size_t count) {
    double sum = 0.0;
    for (std::size_t i = from; i < from + count; ++i) sum += double(s[i]) * s[i];
    return static_cast<float>(std::sqrt(sum / static_cast<double>(count)));
}

TEST_F(SoundBankSuite, EveryGameSoundExistsWithItsVariations) {
    const char* names[] = {
        "coin",       "splash_head", "splash_sand", "splash_glass", "splash_boss", "spray_head",
        "spray_sand", "spray_glass", "spray_boss",  "shout",        "chew",        "evolve_good",
        "evolve_bad", "boost_good",  "boost_bad",   "pursue",       "die",         "hit",
        "blade_hit",  "victory",     "chest_open",  "obstacle_hit", "ui_click"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const auto& clips = Bank().Get(name);
        EXPECT_GE(clips.size(), 3u);
        EXPECT_LE(clips.size(), 4u);
        // rfind with position 0 can match just at the start, so this is a prefix test:
        // "spray_sand" must loop, "splash_sand" must not.
        EXPECT_EQ(Bank().IsLoop(name), std::string(name).rfind("spray_", 0) == 0);
        for (std::size_t a = 0; a < clips.size(); ++a)
            for (std::size_t b = a + 1; b < clips.size(); ++b)
                EXPECT_NE(clips[a]->Samples(), clips[b]->Samples()) << "variations differ";
    }
    // Together with the lookups above, equal counts mean the bank holds no sound that is missing
    // from this list, so a new sound has to be added here too.
    EXPECT_EQ(SoundBank::Names().size(), std::size(names));
}

TEST_F(SoundBankSuite, ClipsAreNormalisedShortAndClickFree) {
    const float target = DecibelsToGain(Synthesizer::PeakDecibels);
    for (const auto& name : SoundBank::Names()) {
        for (const auto& clip : Bank().Get(name)) {
            SCOPED_TRACE(clip->Name());
            const auto& s = clip->Samples();
            ASSERT_EQ(clip->Channels(), 1);
            // An assertion that stops the test, because the code below reads s[1] to s[47] and
            // subtracts 48 from the unsigned size. At 48000 Hz, 480 samples are 10 ms.
            ASSERT_GT(s.size(), 480u);
            const float peak = Peak(*clip);
            EXPECT_LE(peak, 1.0f);
            EXPECT_NEAR(peak, target, 0.02f) << "peaks sit at about -3 dBFS";
            EXPECT_GT(Rms(s, 0, s.size()), DecibelsToGain(-30.0f)) << "not near-silent";
            EXPECT_LT(clip->Length(), 2.0f) << "short and punchy";
            if (Bank().IsLoop(name)) {
                // Seamless: the step from the last sample back to the first is no bigger
                // than the clip's own typical steps.
                std::vector<float> steps;
                for (std::size_t i = 1; i < s.size(); ++i)
                    steps.push_back(std::fabs(s[i] - s[i - 1]));
                // Puts the 99th percentile step at its sorted place without a full sort. A loop of
                // 48000 samples has 47999 steps, so the index is 47519. The rest of the vector is
                // left in no useful order, so just that one element is read below.
                std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100,
                                 steps.end());
                EXPECT_LE(std::fabs(s.back() - s.front()), steps[steps.size() * 99 / 100]);
                // Steady: no half of the loop is much louder than the other.
                const float a = Rms(s, 0, s.size() / 2), b = Rms(s, s.size() / 2, s.size() / 2);
                // A 4 dB gap is an amplitude ratio of about 1.58. With an odd sample count the
                // last sample falls outside both halves.
                EXPECT_LT(std::fabs(GainToDecibels(a) - GainToDecibels(b)), 4.0f);
            } else {
                EXPECT_LT(std::fabs(s.front()), 1e-3f);
                EXPECT_LT(std::fabs(s.back()), 1e-3f);
                // The attack rises without a jump; the last millisecond has died away.
                float firstStep = 0.0f;
                for (std::size_t i = 1; i < 48; ++i)
                    firstStep = std::max(firstStep, std::fabs(s[i] - s[i - 1]));
                // The limit scales with the clip's peak: a peak of 0.708 allows steps of up to
                // about 0.248 within the first 48 samples, which is 1 ms.
                EXPECT_LT(firstStep, 0.35f * peak);
                EXPECT_LT(Rms(s, s.size() - 48, 48), 0.1f * peak);
            }
        }
    }
}

TEST_F(SoundBankSuite, UnknownNameIsEmptyWithOneWarning) {
    // The capture has to exist before the first lookup, or the single warning would go unseen. The
    // second lookup must add none.
    LogCapture log;
    EXPECT_TRUE(Bank().Get("no_such_sound").empty());
    EXPECT_TRUE(Bank().Get("no_such_sound").empty());
    EXPECT_EQ(log.Count(LogLevel::Warning, "no_such_sound"), 1);
    EXPECT_EQ(SoundBank::Build("no_such_sound", 0, 7), nullptr);
    // The name is valid here but variation 99 is out of range, as a sound has at most four. Both
    // kinds of bad request give null.
    EXPECT_EQ(SoundBank::Build("coin", 99, 7), nullptr);
}

TEST_F(SoundBankSuite, SameSeedSameSamplesOtherSeedOtherSamples) {
    for (const char* name : {"coin", "spray_sand", "shout", "chew"}) {
        SCOPED_TRACE(name);
        const auto again = SoundBank::Build(name, 1, 7);
        ASSERT_NE(again, nullptr);
        // Exact equality, with no tolerance: synthesis has to be fully repeatable for a given
        // name, variation and seed.
        EXPECT_EQ(again->Samples(), Bank().Get(name)[1]->Samples());
        EXPECT_NE(SoundBank::Build(name, 1, 8)->Samples(), again->Samples());
    }
}

TEST(WavFile, WritesA16BitPcmFileThatReadsBack) {
    const std::string path = testing::TempDir() + "zorbit_wav_test.wav";
    // Six interleaved samples in two channels make three frames, or 12 bytes at 16 bits each. 2.0
    // lies outside the valid range on purpose.
    AudioClip clip("ramp", 2, {0.0f, -1.0f, 0.5f, 2.0f, -0.25f, 0.0f});
    ASSERT_TRUE(WriteWav(path, clip));
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), {});
    ASSERT_EQ(b.size(), 44u + 12u);
    // WAV fields are little-endian, so the low byte comes first. Assembling them by shifts gives
    // the same result on any host byte order.
    auto u16 = [&](std::size_t at) { return b[at] | (b[at + 1] << 8); };
    auto u32 = [&](std::size_t at) { return u16(at) | (u16(at + 2) << 16); };
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
    // The RIFF size leaves out the first 8 bytes of the file, so the 44-byte header counts as 36.
    EXPECT_EQ(u32(4), 36 + 12);
    EXPECT_EQ(u16(22), 2);          // channels
    EXPECT_EQ(u32(24), 48000);      // rate
    EXPECT_EQ(u32(28), 48000 * 4);  // bytes per second
    EXPECT_EQ(u16(34), 16);         // bits
    EXPECT_EQ(u32(40), 12);         // data bytes
    auto sample = [&](int i) {
        // The cast restores the sign: bytes 01 80 read as 32769 and become -32767.
        return static_cast<short>(u16(44 + 2 * static_cast<std::size_t>(i)));
    };
    EXPECT_EQ(sample(1), -32767);
    // 0.5 * 32767 is 16383.5, so this value shows that the writer rounds rather than truncates.
    EXPECT_EQ(sample(2), 16384);
    EXPECT_EQ(sample(3), 32767) << "clamped";
    std::remove(path.c_str());

    LogCapture log;
    EXPECT_FALSE(WriteWav("/no/such/folder/x.wav", clip));
    EXPECT_EQ(log.Count(LogLevel::Warning, "WriteWav"), 1);
}

}  // namespace
