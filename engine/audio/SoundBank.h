#pragma once
// SoundBank: every sound effect of the game, synthesized at start-up (the game ships no
// audio files). Each named sound has a few variations, built from the bank's seed: the
// same seed gives the same samples on every run. Clips are mono, peak at about -3 dBFS
// and start and end at 0; loops (IsLoop) instead wrap seamlessly and are played with
// AudioSource::SetLoop(true).
//
// Names: coin; splash_<kind> (one-shot as the jet hits) and spray_<kind> (loop while it
// keeps hitting) for kind head, sand, glass, boss; shout (each variation another voice);
// chew; evolve_good, evolve_bad; boost_good, boost_bad; pursue (a head joins the crowd);
// die; hit; blade_hit; victory; chest_open; obstacle_hit; ui_click.
//
// Get on an unknown name returns an empty list and logs one warning per name.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Engine {

class SoundBank {
public:
    explicit SoundBank(std::uint64_t seed = 1);
    // The bank of the default seed, synthesized on first use and kept for the whole process, so
    // that a second scene (a restart, a test, a tool) does not synthesize everything again.
    static const SoundBank& Shared();

    const std::vector<AudioClipPtr>& Get(std::string_view name) const;
    bool IsLoop(std::string_view name) const;
    // Every name, in a fixed order.
    static std::vector<std::string> Names();
    // One variation built alone, identical to the bank's clip for the same seed.
    static AudioClipPtr Build(std::string_view name, int variation, std::uint64_t seed);

private:
    struct Entry {
        bool loop = false;
        std::vector<AudioClipPtr> clips;
    };
    std::map<std::string, Entry, std::less<>> _entries;
    mutable std::vector<std::string> _warned;
};

}  // namespace Engine
