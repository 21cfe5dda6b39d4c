/*
 * Picks clips from a shared array and compares records, by array identity first and then by
 * content.
 */
#include "game/presentation/SoundData.h"

#include "engine/core/Random.h"

namespace Zorbit {

SoundData::SoundData(std::vector<Engine::AudioClipPtr> clips)
    : _clips(std::make_shared<const std::vector<Engine::AudioClipPtr>>(std::move(clips))) {}

Engine::AudioClipPtr SoundData::RandomClip() const {
    if (IsEmpty()) return nullptr;
    // The upper bound is exclusive: three clips give index 0, 1 or 2.
    const int index = Engine::Random::Range(0, static_cast<int>(_clips->size()));
    return (*_clips)[static_cast<std::size_t>(index)];
}

bool operator==(const SoundData& a, const SoundData& b) {
    if (a._clips == b._clips) return true;
    if (!a._clips || !b._clips) return false;
    return *a._clips == *b._clips;  // same length and pairwise the same clip objects
}

}  // namespace Zorbit
