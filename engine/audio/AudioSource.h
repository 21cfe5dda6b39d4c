#pragma once
// AudioSource: plays its own clip and fire-and-forget one-shots through a mixer group.
// Sources are made and destroyed by the AudioSystem, which mixes them on the main thread;
// a destroyed source's voices go with it, so nothing ever reads a freed source.
//
// - Play() restarts the own clip from the start; it leaves one-shots alone.
// - PlayOneShot(clip, scale) adds an independent voice at Volume() * scale. When
//   MaxOneShotVoices() are already sounding, the oldest one fades out (2 ms) to make room.
// - Stop() ends the own clip and every one-shot (each fades out over 2 ms, inaudibly).
// - Pause() freezes every voice where it is; UnPause() resumes them. Play or PlayOneShot
//   while paused also unpauses.
// - IsPlaying(): the own clip or any one-shot is sounding and the source is not paused.
// - Pitch is the playback rate (2 = an octave up, half the duration), clamped to
//   [MinPitch, MaxPitch]; volume is linear, clamped to [0, 1]. Changes apply from the
//   next mixed frame, with the gain glide of AudioVoice.
// - SetClip with a different clip stops the own clip (not the one-shots).
// - GetTime()/SetTime(): seconds into the own clip, clamped to its length.

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioVoice.h"

namespace Engine {

class MixerGroup;

class AudioSource {
public:
    static constexpr float MinPitch = 0.05f;
    static constexpr float MaxPitch = 4.0f;

    explicit AudioSource(std::string name = {}) : _name(std::move(name)) {}
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    const std::string& Name() const { return _name; }

    const AudioClipPtr& Clip() const { return _clip; }
    void SetClip(AudioClipPtr clip);
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    // Null plays through Master.
    MixerGroup* OutputGroup() const { return _output; }
    void SetOutputGroup(MixerGroup* group) { _output = group; }

    void Play();
    void Stop();
    void Pause();
    void UnPause() { _paused = false; }
    bool IsPaused() const { return _paused; }
    bool IsPlaying() const;

    float GetTime() const;
    void SetTime(float seconds);

    void PlayOneShot(AudioClipPtr clip, float volumeScale = 1.0f);
    int MaxOneShotVoices() const { return _maxOneShots; }
    // At least 1.
    void SetMaxOneShotVoices(int count) { _maxOneShots = count < 1 ? 1 : count; }
    // One-shots still sounding (not counting those fading out after a steal or stop).
    int ActiveOneShots() const;

    // Adds this source's next `frames` frames into interleaved stereo `out`, at
    // `groupGain` (the output group's effective gain). Called by the AudioSystem.
    void Render(float* out, int frames, float groupGain);

private:
    std::string _name;
    AudioClipPtr _clip;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    bool _loop = false;
    MixerGroup* _output = nullptr;
    bool _paused = false;

    AudioVoice _main;
    bool _mainPlaying = false;
    std::vector<AudioVoice> _oneShots;  // oldest first; releasing voices included
    std::vector<AudioVoice> _stopped;   // the own clip fading out after Stop or Play
    int _maxOneShots = 8;
};

}  // namespace Engine
