/*
 * Pins down how levels in decibels turn into linear gains and back, and how mixer groups combine
 * them. A table runs through ordinary levels, both limits, infinities and NaN. The mixer tests set
 * levels by parameter name and read back either the stored level or a group's effective gain,
 * which is the product along its chain of parents.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/Decibels.h"

using namespace Engine;

namespace {

struct DbRow {
    const char* name;
    float decibels;
    float gain;
    float tolerance;
};

TEST(Decibels, MapsLevelsToGains) {
    // Gain is 10^(dB / 20), so -20 gives 0.1. At -79.9 it is still about 1e-4; at -80 it drops to
    // exactly 0 and leaves the curve.
    const DbRow rows[] = {
        {"unity", 0.0f, 1.0f, 1e-6f},
        {"minus 6 dB", -6.0f, 0.501187f, 1e-5f},
        {"minus 20 dB", -20.0f, 0.1f, 1e-6f},
        {"just above the floor", -79.9f, 1.0116e-4f, 1e-7f},
        {"the floor is silence", -80.0f, 0.0f, 0.0f},
        {"below the floor", -120.0f, 0.0f, 0.0f},
        {"minus infinity", -std::numeric_limits<float>::infinity(), 0.0f, 0.0f},
        {"NaN is silence", std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f},
        {"plus 6 dB boosts", 6.0f, 1.995262f, 1e-5f},
        {"the ceiling", 20.0f, 10.0f, 1e-5f},
        {"above the ceiling clamps", 100.0f, 10.0f, 1e-5f},
        {"plus infinity clamps", std::numeric_limits<float>::infinity(), 10.0f, 1e-5f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const float gain = DecibelsToGain(row.decibels);
        EXPECT_NEAR(gain, row.gain, row.tolerance);
        if (row.gain == 0.0f) {
            EXPECT_EQ(gain, 0.0f) << "silence is exactly zero";
        }
    }
}

TEST(Decibels, GainBackToDecibels) {
    EXPECT_NEAR(GainToDecibels(0.5f), -6.0206f, 1e-4f);
    EXPECT_EQ(GainToDecibels(0.0f), MinDecibels);
    // A negative gain has no logarithm, so it reads as the floor, like 0. The 1e6 below would be
    // 120 dB and is held at the ceiling.
    EXPECT_EQ(GainToDecibels(-1.0f), MinDecibels);
    EXPECT_EQ(GainToDecibels(1e6f), MaxDecibels);
}

TEST(AudioMixer, NestedGroupGainsMultiplyAndMuteSilencesTheSubtree) {
    AudioMixer mixer;
    MixerGroup& effects = mixer.CreateGroup("Effects");
    MixerGroup& hits = mixer.CreateGroup("Hits", &effects);
    MixerGroup& ui = mixer.CreateGroup("UI");

    ASSERT_TRUE(mixer.SetFloat("MasterVolume", -6.0f));
    ASSERT_TRUE(mixer.SetFloat("EffectsVolume", -6.0f));
    ASSERT_TRUE(mixer.SetFloat("HitsVolume", 6.0f));
    const float g6 = DecibelsToGain(-6.0f);
    EXPECT_NEAR(effects.EffectiveGain(), g6 * g6, 1e-6f);
    EXPECT_NEAR(hits.EffectiveGain(), g6 * g6 * DecibelsToGain(6.0f), 1e-6f);
    EXPECT_NEAR(ui.EffectiveGain(), g6, 1e-6f);

    effects.SetMute(true);
    EXPECT_EQ(hits.EffectiveGain(), 0.0f);
    EXPECT_NEAR(ui.EffectiveGain(), g6, 1e-6f);
    effects.SetMute(false);

    // Unmuted first, so the zero comes from the level alone: a parent gain of 0 times the child's
    // 1.995 is still 0.
    ASSERT_TRUE(mixer.SetFloat("EffectsVolume", -80.0f));
    EXPECT_EQ(hits.EffectiveGain(), 0.0f) << "a silent parent silences its boosted child";
}

TEST(AudioMixer, ParametersByName) {
    AudioMixer mixer;
    mixer.CreateGroup("Music");
    // A marker value: a failed read must leave the caller's variable as it was.
    float value = 123.0f;
    EXPECT_FALSE(mixer.SetFloat("NoSuchVolume", 0.0f));
    EXPECT_FALSE(mixer.GetFloat("NoSuchVolume", value));
    EXPECT_EQ(value, 123.0f);

    ASSERT_TRUE(mixer.SetFloat("MusicVolume", 100.0f));
    ASSERT_TRUE(mixer.GetFloat("MusicVolume", value));
    EXPECT_EQ(value, MaxDecibels);
    ASSERT_TRUE(mixer.SetFloat("MusicVolume", -1000.0f));
    ASSERT_TRUE(mixer.GetFloat("MusicVolume", value));
    EXPECT_EQ(value, MinDecibels);

    // Adds a second name for the same level: what is set through one name is read through the
    // other.
    mixer.ExposeVolume("SoundtrackLevel", *mixer.FindGroup("Music"));
    ASSERT_TRUE(mixer.SetFloat("SoundtrackLevel", -12.0f));
    ASSERT_TRUE(mixer.GetFloat("MusicVolume", value));
    EXPECT_EQ(value, -12.0f);

    EXPECT_THROW(mixer.CreateGroup("Music"), std::invalid_argument);
    EXPECT_THROW(mixer.CreateGroup("Master"), std::invalid_argument);
}

}  // namespace
