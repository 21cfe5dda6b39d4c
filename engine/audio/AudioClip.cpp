/*
 * Checks ready-made samples on construction and settles deferred clips with a double-checked lock.
 * Readers come to MadeSlow only while the made flag is unset; afterwards the header's inline path
 * needs no lock.
 */
#include "engine/audio/AudioClip.h"

#include <stdexcept>

namespace Engine {

AudioClip::AudioClip(std::string name, int channels, std::vector<float> samples)
    : _name(std::move(name)), _channels(channels), _frames(0), _samples(std::move(samples)) {
    if (channels != 1 && channels != 2)
        throw std::invalid_argument("AudioClip '" + _name + "': channels must be 1 or 2");
    // Six stereo samples give 3 frames; five leave a remainder and throw. The channel check comes
    // first, so this never divides by zero.
    if (_samples.size() % static_cast<std::size_t>(channels) != 0)
        throw std::invalid_argument("AudioClip '" + _name + "': sample count is not whole frames");
    _frames = static_cast<int>(_samples.size() / static_cast<std::size_t>(channels));
}

AudioClip::AudioClip(std::string name, Maker make)
    : _name(std::move(name)), _deferred(std::make_unique<Deferred>()) {
    if (!make) throw std::invalid_argument("AudioClip '" + _name + "': no maker");
    _deferred->make = std::move(make);
}

// The mutex is not recursive, so a maker must not read the clip it is making.
const AudioClip& AudioClip::MadeSlow() const {
    Deferred& d = *_deferred;
    const std::lock_guard<std::mutex> lock(d.mutex);
    if (!d.made.load(std::memory_order_relaxed)) {
        AudioClipPtr clip = d.make();
        if (clip) {
            clip->Make();  // a maker may hand back a deferred clip: settle it under this lock
        } else {
            clip = std::make_shared<const AudioClip>(_name, 1, std::vector<float>{});
        }
        d.clip = std::move(clip);
        d.make = nullptr;
        // Set last: this release pairs with the acquire load in Made(), so lock-free readers find
        // the clip in place.
        d.made.store(true, std::memory_order_release);
    }
    return d.clip->Made();
}

}  // namespace Engine
