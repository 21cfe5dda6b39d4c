/*
 * Checks how bank sounds become the game's sound records: by default each record holds the clips
 * the bank keeps under its name, and a config can point a record at other sounds or leave it out.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/SoundBank.h"
#include "engine/core/Log.h"
#include "game/presentation/GameSounds.h"

namespace {

using Zorbit::GameSounds;
using Zorbit::SoundData;

TEST(AudioGameSoundsTest, EveryBankSoundHasExactlyOneRecordWithAllItsVariations) {
    Engine::LogCapture log;
    const Engine::SoundBank bank(3);
    const GameSounds sounds = Zorbit::BuildGameSounds(bank);
    std::set<std::string> named;
    GameSounds::ForEachSound(
        [&](std::string_view, std::string_view name, SoundData GameSounds::*record) {
            // The insert fails for a name seen before, which catches duplicates; bank sounds
            // without a record show up in the set comparison at the end.
            EXPECT_TRUE(named.insert(std::string(name)).second) << name << " named twice";
            const SoundData& data = sounds.*record;
            // A failed assertion leaves just this lambda call, so the walk goes on to the next
            // record.
            ASSERT_NE(data.Clips(), nullptr) << name;
            EXPECT_FALSE(data.IsEmpty()) << name;
            EXPECT_EQ(*data.Clips(), bank.Get(name)) << name;  // the bank's clip objects
        });
    const auto bankNames = Engine::SoundBank::Names();
    EXPECT_EQ(named, std::set<std::string>(bankNames.begin(), bankNames.end()));
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0);  // no misspelled bank name
}

TEST(AudioGameSoundsTest, TheConfigChoosesWhichSynthesizedSoundsARecordPlays) {
    Engine::LogCapture log;
    const Engine::SoundBank bank(3);
    Zorbit::GameSoundsConfig config = Zorbit::GameSoundsConfig::Defaults();
    config.Records["Coin"] = {"chest_open", "coin"};  // two sounds, in that order
    config.Records.erase("Victory");                  // a record left out plays nothing
    const GameSounds sounds = Zorbit::BuildGameSounds(bank, config);
    // A copy of the chest clips with the coin clips appended, matching the order of the config's
    // list.
    std::vector<Engine::AudioClipPtr> expected = bank.Get("chest_open");
    expected.insert(expected.end(), bank.Get("coin").begin(), bank.Get("coin").end());
    ASSERT_NE(sounds.Coin.Clips(), nullptr);
    EXPECT_EQ(*sounds.Coin.Clips(), expected);
    EXPECT_TRUE(sounds.Victory.IsEmpty());
    EXPECT_EQ(*sounds.Hit.Clips(), bank.Get("hit")) << "the others keep their defaults";
}

}  // namespace
