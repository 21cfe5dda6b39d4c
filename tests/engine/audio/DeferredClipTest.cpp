// Deferred clips and a bank whose sounds are made lazily, one at a time or on a worker thread:
// whoever makes a clip and whenever it is first played, it sounds as its own samples.

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundBank.h"
#include "tests/engine/audio/AudioTestClips.h"

using namespace Engine;

namespace {

// A new system for each call gives each mix the same starting state, glide included, so two
// results can be compared sample for sample.
std::vector<float> MixOneShot(const AudioClipPtr& clip, int frames) {
    AudioSystem audio;
    audio.CreateSource("fx").PlayOneShot(clip);
    std::vector<float> out(2 * static_cast<std::size_t>(frames));
    audio.Mix(out.data(), frames);
    return out;
}

TEST(DeferredClip, ManyReadersAtOnceRunTheMakerOnceAndSeeTheSameSamples) {
    // Atomic, so the count stays right even if several readers did run the maker. Declared before
    // the clip, whose maker holds a reference to it.
    std::atomic<int> makes{0};
    const AudioClip clip("ramp", [&makes] {
        ++makes;
        return AudioTest::Clip(4800, [](int i) { return static_cast<float>(i) / 4800.0f; });
    });
    EXPECT_FALSE(clip.IsMade());
    EXPECT_EQ(clip.Name(), "ramp") << "known before the samples";

    std::vector<const float*> seen(8, nullptr);
    std::vector<std::thread> readers;
    for (std::size_t t = 0; t < seen.size(); ++t) {
        // Each thread writes only its own slot, so no lock is needed. t is copied because the loop
        // changes it while threads run. A wrong frame count leaves the slot null and fails the
        // comparison.
        readers.emplace_back([&clip, &seen, t] {
            if (clip.Frames() == 4800) seen[t] = clip.Samples().data();
        });
    }
    for (std::thread& reader : readers) reader.join();
    EXPECT_EQ(makes.load(), 1);
    EXPECT_TRUE(clip.IsMade());
    // Equal pointers, not just equal values: the readers share one buffer.
    for (const float* samples : seen) EXPECT_EQ(samples, clip.Samples().data());
    EXPECT_FLOAT_EQ(clip.Samples()[2400], 0.5f);
}

TEST(DeferredClip, AFailedMakeIsTriedAgainAndANullOneIsAnEmptyClip) {
    int calls = 0;
    const AudioClip flaky("flaky", [&calls]() -> AudioClipPtr {
        if (++calls == 1) throw std::runtime_error("not yet");
        return AudioTest::Constant(10, 0.25f);
    });
    // The first read throws and leaves the clip unmade; the next runs the maker again, which makes
    // the call count 2.
    EXPECT_THROW(flaky.Frames(), std::runtime_error);
    EXPECT_FALSE(flaky.IsMade());
    EXPECT_EQ(flaky.Frames(), 10);
    EXPECT_EQ(calls, 2);

    // A null result reads as a mono clip of 0 frames, so readers need no null case of their own.
    const AudioClip none("none", [] { return AudioClipPtr(); });
    EXPECT_EQ(none.Frames(), 0);
    EXPECT_EQ(none.Channels(), 1);
    EXPECT_TRUE(none.Samples().empty());
}

TEST(SoundBankLazy, ANewBankHasMadeNothingAndASoundPlayedAtOnceIsItsOwn) {
    const SoundBank bank(11);
    EXPECT_FALSE(bank.AllMade());
    const AudioClipPtr& coin = bank.Get("coin")[2];
    EXPECT_FALSE(coin->IsMade()) << "building the bank synthesizes nothing";

    const int frames = 4096;
    const std::vector<float> played = MixOneShot(coin, frames);
    EXPECT_TRUE(coin->IsMade());
    // Exact equality works because the same name, variant and seed give the same samples. The
    // check after it rules out two silent mixes being equal.
    EXPECT_EQ(played, MixOneShot(SoundBank::Build("coin", 2, 11), frames));
    EXPECT_NE(played, std::vector<float>(played.size(), 0.0f)) << "it sounds";
}

// How a bank's clips get made before the test reads them all.
struct MakingCase {
    const char* name;
    // A plain function pointer, so only lambdas without captures fit.
    void (*make)(const SoundBank& bank);
};

// GoogleTest finds this by argument-dependent lookup and prints the name where it would otherwise
// dump the bytes.
void PrintTo(const MakingCase& making, std::ostream* out) {
    *out << making.name;
}

class SoundBankMaking : public ::testing::TestWithParam<MakingCase> {};

TEST_P(SoundBankMaking, EveryClipIsTheOneBuiltAloneForTheSeed) {
    constexpr std::uint64_t kSeed = 23;
    const SoundBank bank(kSeed);
    GetParam().make(bank);
    // Read newest first, so a worker still going meets readers on the clips it has not reached.
    std::vector<std::string> names = SoundBank::Names();
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        const auto& clips = bank.Get(*name);
        // v is signed because an unsigned counter would wrap at 0 and the loop would not end.
        for (int v = static_cast<int>(clips.size()) - 1; v >= 0; --v) {
            SCOPED_TRACE(*name + " " + std::to_string(v));
            EXPECT_EQ(clips[static_cast<std::size_t>(v)]->Samples(),
                      SoundBank::Build(*name, v, kSeed)->Samples());
        }
    }
    EXPECT_TRUE(bank.AllMade());
    EXPECT_FALSE(bank.MakeNext()) << "nothing left to make";
}

INSTANTIATE_TEST_SUITE_P(Ways, SoundBankMaking,
                         ::testing::Values(MakingCase{"OnFirstRead", [](const SoundBank&) {}},
                                           MakingCase{"OneAtATime",
                                                      [](const SoundBank& bank) {
                                                          // A few by hand, the rest left to their
                                                          // readers.
                                                          for (int i = 0; i < 5; ++i)
                                                              ASSERT_TRUE(bank.MakeNext());
                                                          // Holds only for a bank of more than five clips.
                                                          EXPECT_FALSE(bank.AllMade());
                                                      }},
                                           MakingCase{"OnTheWorker",
                                                      [](const SoundBank& bank) {
                                                          // ASSERT returns from this lambda only, so the test
                                                          // goes on to read the clips even after a failure
                                                          // here.
                                                          ASSERT_TRUE(bank.MakeInBackground());
                                                          EXPECT_TRUE(bank.MakeInBackground())
                                                              << "a second start is harmless";
                                                      }}),
                         [](const ::testing::TestParamInfo<MakingCase>& param) {
                             // Test names may hold only letters, digits and underscores, hence
                             // case names without spaces.
                             return std::string(param.param.name);
                         });

TEST(SoundBankWorker, ABankGoneWhileItsWorkerRunsLeavesItsClipsWhole) {
    // Lives outside the block, so the clips outlast the bank and a maker run later cannot depend
    // on the bank still being there.
    std::vector<AudioClipPtr> kept;
    {
        const SoundBank bank(31);
        ASSERT_TRUE(bank.MakeInBackground());
        kept = bank.Get("victory");
    }
    // The worker stopped with the bank; the clips it did not reach are made by their reader.
    for (std::size_t v = 0; v < kept.size(); ++v) {
        EXPECT_EQ(kept[v]->Samples(),
                  SoundBank::Build("victory", static_cast<int>(v), 31)->Samples());
    }
}

}  // namespace
