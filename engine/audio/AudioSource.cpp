/*
 * Turns play, stop and pause calls into voice state, which Render later mixes. The own clip has
 * one main voice; when cut short it usually moves to _stopped, marked as releasing, so it can fade
 * while a new one starts. One-shots fade within their own list. A voice is dropped once its own
 * Render returns false.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

namespace Engine {

void AudioSource::SetClip(AudioClipPtr clip) {
    if (clip == _clip) return;
    if (_mainPlaying) {
        _main.releasing = true;
        _stopped.push_back(std::move(_main));
        _main = AudioVoice{};
        _mainPlaying = false;
    }
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    // Only NaN differs from itself, and std::clamp would let it through.
    _volume = volume == volume ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;  // NaN is silence
}

void AudioSource::SetPitch(float pitch) {
    _pitch = pitch == pitch ? std::clamp(pitch, MinPitch, MaxPitch) : 1.0f;
}

void AudioSource::Pause() {
    // Voices resume from silence and glide back in, so UnPause does not click.
    _paused = true;
    _main.gain = 0.0f;
    for (auto& v : _oneShots) v.gain = 0.0f;
    // Own-clip voices already fading are dropped here, not resumed later.
    _stopped.clear();
}

void AudioSource::Play() {
    _paused = false;
    // A main voice silenced by Pause has zero gain, so it is replaced without a fade.
    if (_mainPlaying && _main.gain > 0.0f) {
        _main.releasing = true;
        _stopped.push_back(std::move(_main));
    }
    _main = AudioVoice{};
    _main.clip = _clip;
    // An empty clip never counts as playing, which lets SetTime rely on at least one frame.
    _mainPlaying = _clip != nullptr && _clip->Frames() > 0;
}

void AudioSource::Stop() {
    if (_mainPlaying) {
        _main.releasing = true;
        _stopped.push_back(std::move(_main));
    }
    _main = AudioVoice{};
    _mainPlaying = false;
    for (auto& v : _oneShots) v.releasing = true;
}

bool AudioSource::IsPlaying() const {
    return !_paused && (_mainPlaying || ActiveOneShots() > 0);
}

int AudioSource::ActiveOneShots() const {
    return static_cast<int>(std::count_if(_oneShots.begin(), _oneShots.end(),
                                          [](const AudioVoice& v) { return !v.releasing; }));
}

float AudioSource::GetTime() const {
    return _mainPlaying ? static_cast<float>(_main.position / AudioClip::Frequency) : 0.0f;
}

void AudioSource::SetTime(float seconds) {
    if (!_clip || !_mainPlaying) return;
    // Stops at the last frame: in a 48000-frame clip, 2 seconds becomes frame 47999.
    const double frame = std::clamp(static_cast<double>(seconds) * AudioClip::Frequency, 0.0,
                                    static_cast<double>(_clip->Frames() - 1));
    _main.position = frame;
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale) {
    if (!clip || clip->Frames() == 0) return;
    _paused = false;
    int active = ActiveOneShots();
    // Releases from the oldest until one slot is free. With a limit of 8 and 8 active, one goes;
    // if the limit was lowered to 2 with 5 active, four go.
    for (auto& v : _oneShots) {
        if (active < _maxOneShots) break;
        if (!v.releasing) {
            v.releasing = true;
            --active;
        }
    }
    AudioVoice voice;
    voice.clip = std::move(clip);
    voice.volumeScale = std::max(0.0f, volumeScale);
    _oneShots.push_back(std::move(voice));
}

void AudioSource::Render(float* out, int frames, float groupGain) {
    // Returning before any voice is rendered keeps every position where it was.
    if (_paused) return;
    const float gain = _volume * groupGain;
    const double rate = _pitch;
    if (_mainPlaying && !_main.Render(out, frames, gain, rate, _loop)) {
        _mainPlaying = false;
        _main = AudioVoice{};
    }
    auto renderAll = [&](std::vector<AudioVoice>& voices, bool loop) {
        std::erase_if(voices,
                      [&](AudioVoice& v) { return !v.Render(out, frames, gain, rate, loop); });
    };
    renderAll(_stopped, _loop);
    renderAll(_oneShots, false);
}

}  // namespace Engine
