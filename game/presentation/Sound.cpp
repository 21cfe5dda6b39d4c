#include "game/presentation/Sound.h"

#include "engine/audio/AudioSource.h"
#include "engine/math/Mathf.h"
#include "game/presentation/AudioChannel.h"

namespace Zorbit {

Sound::Sound(AudioChannel& channel, SoundData data)
    : _channel(&channel), _channelAlive(channel.GetAliveToken()), _data(std::move(data)) {}

Sound::~Sound() {
    Stop();
}

Engine::AudioSource* Sound::Source() const {
    return HasChannel() ? _source : nullptr;
}

bool Sound::IsPlaying() const {
    const Engine::AudioSource* source = Source();
    return source && source->IsPlaying();
}

void Sound::SetVolume(float volume) {
    _volume = volume;
    if (Engine::AudioSource* source = Source()) source->SetVolume(volume);
}

void Sound::SetIsLooped(bool isLooped) {
    _isLooped = isLooped;
    if (Engine::AudioSource* source = Source()) source->SetLoop(isLooped);
}

void Sound::SetData(SoundData data) {
    _data = std::move(data);
    Engine::AudioSource* source = Source();
    if (!source) return;
    Engine::AudioClipPtr clip = _data.RandomClip();
    if (clip == source->Clip()) return;
    if (!clip) {
        // Nothing to play any more: give the source back. A held source always has a clip,
        // since the pool lends every source without one.
        Stop();
        return;
    }
    const bool playing = source->IsPlaying();
    const float time = source->GetTime();
    source->SetClip(clip);  // stops the old clip
    if (!playing) return;
    source->Play();
    source->SetTime(Engine::Mathf::Repeat(time, clip->Length()));
}

void Sound::Dispose() {
    Stop();
    _disposed = true;
}

void Sound::Play() {
    if (!HasChannel() || IsPlaying()) return;
    _disposed = false;
    if (!_source) {
        // Empty data plays nothing and borrows nothing (a source without a clip is free).
        if (_data.IsEmpty()) return;
        _source = &_channel->GetFreeSource();
        _source->SetVolume(_volume);
        _source->SetLoop(_isLooped);
        _source->SetClip(_data.RandomClip());
    }
    _source->Play();
}

void Sound::Stop() {
    Engine::AudioSource* source = Source();
    _source = nullptr;
    if (!source) return;
    if (source->IsPlaying()) source->Stop();
    source->SetClip(nullptr);
}

}  // namespace Zorbit
