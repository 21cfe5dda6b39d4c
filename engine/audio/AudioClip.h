#pragma once
// AudioClip: PCM samples in memory, 48000 Hz, mono or stereo (interleaved), floats in
// [-1, 1]. A clip never changes once made. Voices share it through AudioClipPtr, so a
// clip its owner lets go of stays alive until the last voice playing it has ended.
//
// A clip may also be deferred: built with a maker that produces its samples the first time
// anything reads them (Channels, Frames, Length, Samples) or calls Make. The maker runs at most
// once, on whichever thread gets there first; a reader on another thread meanwhile waits for
// it, so every reader sees the same finished samples. A deferred clip's name is known at once.
// The maker's clip gives the samples (its name is not used); a null one gives an empty mono
// clip. If the maker throws, the exception reaches the reader and the next read tries again.

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Engine {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

class AudioClip {
public:
    static constexpr int Frequency = 48000;

    using Maker = std::function<AudioClipPtr()>;

    // `samples` holds frames * channels values. Channels other than 1 or 2, or a sample
    // count that is not a whole number of frames, throw std::invalid_argument.
    AudioClip(std::string name, int channels, std::vector<float> samples);
    // A deferred clip (see above); `make` must not be empty.
    AudioClip(std::string name, Maker make);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return _name; }
    int Channels() const { return Made()._channels; }
    int Frames() const { return Made()._frames; }
    // Seconds.
    float Length() const { return static_cast<float>(Frames()) / Frequency; }
    const std::vector<float>& Samples() const { return Made()._samples; }

    // False only for a deferred clip whose samples were not made yet. Reads no samples.
    bool IsMade() const { return !_deferred || _deferred->made.load(std::memory_order_acquire); }
    // Makes a deferred clip's samples now, if nobody has yet.
    void Make() const { Made(); }

private:
    struct Deferred {
        std::mutex mutex;
        std::atomic<bool> made{false};
        Maker make;
        AudioClipPtr clip;
    };

    // This clip, or for a deferred one the clip its maker made.
    const AudioClip& Made() const {
        if (!_deferred) return *this;
        if (_deferred->made.load(std::memory_order_acquire)) return _deferred->clip->Made();
        return MadeSlow();
    }
    const AudioClip& MadeSlow() const;

    std::string _name;
    int _channels = 1;
    int _frames = 0;
    std::vector<float> _samples;
    std::unique_ptr<Deferred> _deferred;
};

}  // namespace Engine
