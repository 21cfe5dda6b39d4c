#include "engine/audio/AudioClip.h"

#include <stdexcept>

namespace Engine {

AudioClip::AudioClip(std::string name, int channels, std::vector<float> samples)
    : _name(std::move(name)), _channels(channels), _frames(0), _samples(std::move(samples)) {
    if (channels != 1 && channels != 2)
        throw std::invalid_argument("AudioClip '" + _name + "': channels must be 1 or 2");
    if (_samples.size() % static_cast<std::size_t>(channels) != 0)
        throw std::invalid_argument("AudioClip '" + _name + "': sample count is not whole frames");
    _frames = static_cast<int>(_samples.size() / static_cast<std::size_t>(channels));
}

}  // namespace Engine
