#pragma once
// AudioClip: PCM samples in memory, 48000 Hz, mono or stereo (interleaved), floats in
// [-1, 1]. A clip never changes once made. Voices share it through AudioClipPtr, so a
// clip its owner lets go of stays alive until the last voice playing it has ended.

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class AudioClip {
public:
    static constexpr int Frequency = 48000;

    // `samples` holds frames * channels values. Channels other than 1 or 2, or a sample
    // count that is not a whole number of frames, throw std::invalid_argument.
    AudioClip(std::string name, int channels, std::vector<float> samples);

    const std::string& Name() const { return _name; }
    int Channels() const { return _channels; }
    int Frames() const { return _frames; }
    // Seconds.
    float Length() const { return static_cast<float>(_frames) / Frequency; }
    const std::vector<float>& Samples() const { return _samples; }

private:
    std::string _name;
    int _channels;
    int _frames;
    std::vector<float> _samples;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace Engine
