/*
 * Drives one mixer parameter from a volume stream and hands out audio sources made by the audio
 * system. Pooled sources and the one-shot source both come from CreateSource, which records them
 * for the destructor.
 */
#include "game/presentation/AudioChannel.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "game/presentation/SoundData.h"

namespace Zorbit {

AudioChannel::~AudioChannel() {
    // The subscription captures this, so it has to end with the channel even if OnDestroy has
    // already disposed it.
    _volumeBinding.Dispose();
    for (Engine::AudioSource* source : _created) _mixer.DestroySource(*source);
}

void AudioChannel::OnDestroy() {
    _volumeBinding.Dispose();
}

void AudioChannel::Setup(const Engine::Observable<float>& volume) {
    _volumeBinding.Set(volume.Subscribe([this](float v) { ApplyVolume(v); }));
}

float AudioChannel::VolumeToDecibels(float volume) const {
    // Zero is tested before the lerp so that silence can lie below the range: with a range of -40
    // to 0 and _nullVolume -80, volume 0 gives -80 but 0.01 gives about -39.6.
    if (Engine::Mathf::Approximately(volume, 0.0f)) return _nullVolume;
    return Engine::Mathf::Lerp(_minMaxVolume.x, _minMaxVolume.y, volume);
}

void AudioChannel::ApplyVolume(float volume) {
    if (_mixer.Mixer().SetFloat(_parameterVolumeName, VolumeToDecibels(volume))) return;
    if (_warnedParameter) return;
    _warnedParameter = true;
    Engine::Log::Warning("AudioChannel '" + GetGameObject().GetName() +
                         "': the mixer has no parameter '" + _parameterVolumeName + "'");
}

void AudioChannel::PlayOneShot(const SoundData& data) {
    // This source stays out of _sources, so GetFreeSource never lends it to a Sound.
    if (!_oneShotSource) _oneShotSource = &CreateSource();
    _oneShotSource->PlayOneShot(data.RandomClip());
}

Engine::AudioSource& AudioChannel::GetFreeSource() {
    for (Engine::AudioSource* source : _sources) {
        // Only the clip marks a source as taken, so a borrower must set one before the next
        // request or the same source is lent twice.
        if (!source->Clip()) return *source;
    }
    Engine::AudioSource& created = CreateSource();
    _sources.push_back(&created);
    return created;
}

Engine::AudioSource& AudioChannel::CreateSource() {
    Engine::AudioSource& source = _mixer.CreateSource(GetGameObject().GetName() + " source " +
                                                      std::to_string(_created.size() + 1));
    source.SetOutputGroup(_mixerGroup);
    _created.push_back(&source);
    return source;
}

}  // namespace Zorbit
