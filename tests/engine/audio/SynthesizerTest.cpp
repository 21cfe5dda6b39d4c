/*
 * Measures what the synthesizer produces instead of comparing stored samples. Filters are checked
 * by the level of a sine before and after filtering, a pitch sweep by counting zero crossings near
 * its end, and a loop by its length and the step across its seam. The sample positions assume
 * 48000 samples per second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/Decibels.h"
#include "engine/audio/Synthesizer.h"

using namespace Engine;

namespace {

// The vector must be longer than from; equal sizes would divide by zero, and a shorter vector
// would wrap the unsigned subtraction.
float RmsFrom(const std::vector<float>& s, std::size_t from) {
    double sum = 0.0;
    for (std::size_t i = from; i < s.size(); ++i) sum += double(s[i]) * s[i];
    return static_cast<float>(std::sqrt(sum / static_cast<double>(s.size() - from)));
}

// Level in dB of a steady sine of `frequency` through a filter, after it settles.
float Response(SynthFilterMode mode, float cutoff, float frequency) {
    Synthesizer s(1);
    SynthTone t;
    t.frequency = frequency;
    t.duration = 0.2f;
    t.envelope = {0.0001f, 0.0f, 1.0f, 0.0f};
    t.volume = 1.0f;
    s.AddTone(t);
    // Measured before Filter, which changes the synthesizer's own samples. Skipping 4800 samples,
    // the first 0.1 s of 0.2 s, leaves out the start-up transient. Dividing by this level cancels
    // the tone's own loudness, so an untouched tone reads 0 dB.
    const float dry = RmsFrom(s.Samples(), 4800);
    s.Filter(mode, cutoff, 0.0f, 0.0f);
    return GainToDecibels(RmsFrom(s.Samples(), 4800) / dry);
}

struct FilterRow {
    const char* name;
    SynthFilterMode mode;
    float frequency;
    float lo, hi;  // expected dB range
};

TEST(Synthesizer, FiltersPassAndStopWhereTheyShould) {
    const FilterRow rows[] = {
        {"low-pass passes an octave below", SynthFilterMode::LowPass, 500.0f, -1.0f, 0.5f},
        {"low-pass is -3 dB at the cutoff", SynthFilterMode::LowPass, 1000.0f, -4.0f, -2.0f},
        {"low-pass stops three octaves up", SynthFilterMode::LowPass, 8000.0f, -80.0f, -30.0f},
        {"high-pass stops three octaves down", SynthFilterMode::HighPass, 125.0f, -80.0f, -30.0f},
        {"high-pass passes an octave up", SynthFilterMode::HighPass, 2000.0f, -1.0f, 0.5f},
        {"band-pass is unity at the centre", SynthFilterMode::BandPass, 1000.0f, -1.0f, 0.5f},
        {"band-pass stops far off", SynthFilterMode::BandPass, 9000.0f, -80.0f, -12.0f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The cutoff stays at 1000 Hz, so the row's frequency sets the distance: 500 is one octave
        // below, 8000 three above and 125 three below.
        const float db = Response(row.mode, 1000.0f, row.frequency);
        EXPECT_GE(db, row.lo);
        EXPECT_LE(db, row.hi);
    }
}

TEST(Synthesizer, PitchSweepEndsAtItsTarget) {
    // Count zero crossings in the last 50 ms of a 440 -> 880 Hz sweep that holds at 880.
    Synthesizer s(1);
    SynthTone t;
    t.frequency = 440.0f;
    t.frequencyEnd = 880.0f;
    t.sweepTime = 0.1f;
    t.duration = 0.3f;
    t.envelope = {0.001f, 0.0f, 1.0f, 0.0f};
    s.AddTone(t);
    const auto& x = s.Samples();
    int crossings = 0;
    // 2400 samples are 50 ms, so counting starts at 0.25 s, well after the sweep ends at 0.1 s.
    for (std::size_t i = x.size() - 2400; i < x.size(); ++i)
        if ((x[i - 1] < 0.0f) != (x[i] < 0.0f)) ++crossings;
    // A sine crosses zero twice per cycle, and 50 ms is a twentieth of a second, which gives 88
    // crossings. A tone stuck at 440 Hz would give about 44.
    EXPECT_NEAR(crossings, 2 * 880 / 20, 2);
}

TEST(Synthesizer, LoopClipHasTheAskedLengthAndNoSeam) {
    Synthesizer s(3);
    SynthTone bed;
    bed.wave = SynthWaveform::Noise;
    bed.frequency = 3000.0f;
    // Longer than the one second asked for below, so the expected 48000 frames can't come from
    // simply returning the whole source of 72000.
    bed.duration = 1.5f;
    bed.envelope = {0.01f, 0.0f, 1.0f, 0.0f};
    s.AddTone(bed);
    const auto clip = s.ToLoopClip("loop", 1.0f, 0.1f);
    const auto& x = clip->Samples();
    ASSERT_EQ(clip->Frames(), 48000);
    float biggest = 0.0f;
    for (std::size_t i = 1; i < x.size(); ++i)
        biggest = std::max(biggest, std::fabs(x[i] - x[i - 1]));
    // Noise jumps between neighbouring samples anyway, so the seam is held to the largest jump
    // found inside the clip.
    EXPECT_LE(std::fabs(x.back() - x.front()), biggest);
}

}  // namespace
