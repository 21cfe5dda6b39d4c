#pragma once
// SoundBank: every sound effect of the game, synthesized by the game itself (it ships no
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
//
// Making the clips: a new bank holds every clip deferred (AudioClip), so building it costs next
// to nothing and a clip's samples are synthesized the first time they are read: a sound played
// at once plays its own samples, made then. To have them ready before they are needed,
// MakeInBackground starts a worker thread that makes every clip not made yet, in name order;
// where the build has no threads it does nothing and the clips stay made on first use, or one
// at a time by MakeNext (e.g. once per idle frame). Whoever makes a clip, its samples are the
// same. Get, IsLoop and MakeNext belong to one thread (the main thread); clips may be read from
// any. Destroying the bank stops its worker after the clip it is making.

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Engine {

class SoundBank {
public:
    explicit SoundBank(std::uint64_t seed = 1);
    ~SoundBank();
    SoundBank(const SoundBank&) = delete;
    SoundBank& operator=(const SoundBank&) = delete;
    // The bank of the default seed, kept for the whole process, so that a second scene (a
    // restart, a test, a tool) does not synthesize anything again.
    static const SoundBank& Shared();

    const std::vector<AudioClipPtr>& Get(std::string_view name) const;
    bool IsLoop(std::string_view name) const;
    // Every name, in a fixed order.
    static std::vector<std::string> Names();
    // One variation built alone, identical to the bank's clip for the same seed.
    static AudioClipPtr Build(std::string_view name, int variation, std::uint64_t seed);

    // Starts the worker (once; later calls do nothing). False where there are no threads.
    bool MakeInBackground() const;
    // Makes the next clip not made yet, on this thread; false when every clip is made.
    bool MakeNext() const;
    bool AllMade() const;

private:
    struct Entry {
        bool loop = false;
        std::vector<AudioClipPtr> clips;
    };
    std::map<std::string, Entry, std::less<>> _entries;
    std::vector<const AudioClip*> _order;  // every clip, in the order the recipes list them
    mutable std::vector<std::string> _warned;
    mutable std::size_t _next = 0;  // MakeNext's place in _order
    mutable std::atomic<bool> _stopping{false};
    mutable std::thread _worker;
};

}  // namespace Engine
