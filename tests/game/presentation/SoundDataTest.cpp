/*
 * Checks a small value type that holds a list of audio clips: when it counts as empty, when two of
 * them are equal, and how it draws a random clip. A missing list and a list without elements are
 * both empty and yield a null clip, yet they compare unequal. Clips are compared as objects, so
 * identical samples are not enough.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "game/presentation/SoundData.h"

namespace {

using Zorbit::SoundData;

// Each call makes a new object with the same samples, so two clips of one name differ only by
// identity.
Engine::AudioClipPtr Clip(const std::string& name) {
    return std::make_shared<Engine::AudioClip>(name, 1, std::vector<float>(16, 0.25f));
}

TEST(SoundDataTest, EmptyWhenTheArrayIsMissingOrHasNoElement) {
    EXPECT_TRUE(SoundData().IsEmpty());
    EXPECT_TRUE(SoundData::Empty().IsEmpty());
    EXPECT_EQ(SoundData::Empty().Clips(), nullptr);
    EXPECT_TRUE(SoundData(std::vector<Engine::AudioClipPtr>{}).IsEmpty());
    EXPECT_FALSE(SoundData({Clip("a")}).IsEmpty());
    EXPECT_EQ(SoundData::Empty().RandomClip(), nullptr);
    EXPECT_EQ(SoundData(std::vector<Engine::AudioClipPtr>{}).RandomClip(), nullptr);
}

TEST(SoundDataTest, EqualityFollowsTheArrayThenItsClips) {
    const Engine::AudioClipPtr a = Clip("a");
    const Engine::AudioClipPtr b = Clip("b");
    const Engine::AudioClipPtr twinOfA = Clip("a");  // same samples, another object
    const SoundData shared({a, b});
    const SoundData none;
    const SoundData noElements{std::vector<Engine::AudioClipPtr>{}};
    struct Row {
        const char* name;
        SoundData left;
        SoundData right;
        bool equal;
    };
    const std::vector<Row> rows = {
        {"both missing", none, SoundData::Empty(), true},
        {"one copy of the same array", shared, shared, true},
        {"missing against no elements", none, noElements, false},
        {"no elements against missing", noElements, none, false},
        {"two arrays without elements", noElements, SoundData(std::vector<Engine::AudioClipPtr>{}),
         true},
        {"other arrays, same clips", shared, SoundData({a, b}), true},
        {"same clips in another order", shared, SoundData({b, a}), false},
        {"one more clip", shared, SoundData({a, b, a}), false},
        {"equal samples, other clip object", SoundData({a}), SoundData({twinOfA}), false},
        {"missing against clips", none, shared, false},
    };
    // Both operand orders are tried, so a comparison that handles a missing array on just one side
    // fails here.
    for (const Row& row : rows) {
        EXPECT_EQ(row.left == row.right, row.equal) << row.name;
        EXPECT_EQ(row.right == row.left, row.equal) << row.name << " (reversed)";
        EXPECT_EQ(row.left != row.right, !row.equal) << row.name;
    }
}

TEST(SoundDataTest, RandomClipPicksEveryClipUniformly) {
    Engine::Random::InitState(7);
    const std::vector<Engine::AudioClipPtr> clips = {Clip("a"), Clip("b"), Clip("c"), Clip("d")};
    const SoundData data(clips);
    std::map<const Engine::AudioClip*, int> counts;
    constexpr int kDraws = 4000;
    for (int i = 0; i < kDraws; ++i) ++counts[data.RandomClip().get()];
    ASSERT_EQ(counts.size(), clips.size());  // nothing outside the array, every clip reached
    for (const auto& clip : clips) {
        // 4000 draws over 4 clips give 1000 expected for each, with 200 allowed either way. The
        // standard deviation is about 27, so a uniform draw stays well inside.
        EXPECT_NEAR(counts[clip.get()], kDraws / 4, kDraws / 20) << clip->Name();
    }
}

}  // namespace
