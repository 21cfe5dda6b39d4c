#pragma once
// SoundData: a sound as the designers give it, a set of alternative clips of which one is
// picked at random each time it plays (so a coin never sounds the same twice in a row).
//
// Contract:
// - The clip array is shared, never copied: copies of a SoundData refer to the same array.
//   It may be missing (Empty(), the default); IsEmpty() also holds for an array without
//   elements.
// - RandomClip() picks uniformly among the array's elements with the process-wide
//   Engine::Random (seeded runs repeat their choices); null when empty.
// - Equality: two records are equal when they refer to the same array (both missing
//   included); unequal when only one has an array or the lengths differ; otherwise equal
//   exactly when the clips are pairwise the same objects. So an empty array and a missing
//   one differ, while two arrays built from the same bank clips are equal.

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Zorbit {

class SoundData {
public:
    using ClipArray = std::shared_ptr<const std::vector<Engine::AudioClipPtr>>;

    SoundData() = default;
    explicit SoundData(ClipArray clips) : _clips(std::move(clips)) {}
    explicit SoundData(std::vector<Engine::AudioClipPtr> clips);

    static SoundData Empty() { return SoundData(); }

    // Null when the array is missing.
    const ClipArray& Clips() const { return _clips; }
    bool IsEmpty() const { return !_clips || _clips->empty(); }
    Engine::AudioClipPtr RandomClip() const;

    friend bool operator==(const SoundData& a, const SoundData& b);

private:
    ClipArray _clips;
};

}  // namespace Zorbit
