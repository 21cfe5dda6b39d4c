/*
 * Plays music and one-shot sounds through two sources, each routed to its own mixer group. The
 * bound switches act on the group volume through an exposed parameter, while the volume passed to
 * PlayMusic goes to the source. Music started while its switch is off therefore still runs, at -80
 * dB, and is heard from its current position once switched on.
 */
#include "framework/audio/AudioService.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"

namespace DEZ {

namespace {

Engine::AudioSource& CreateSourceIn(Engine::AudioSystem& mixer, const std::string& group,
                                    const std::string& parameter) {
    Engine::MixerGroup* output = mixer.Mixer().FindGroup(group);
    if (!output) output = &mixer.Mixer().CreateGroup(group);
    // Bind later sets the group's volume by this name, so it must match the parameter given there.
    mixer.Mixer().ExposeVolume(parameter, *output);
    Engine::AudioSource& source = mixer.CreateSource(group);
    source.SetOutputGroup(output);
    return source;
}

}  // namespace

AudioService::AudioService(Engine::AudioSystem& mixerSystem)
    : mixer(mixerSystem),
      _musicSource(&CreateSourceIn(mixerSystem, "Music", _musicVolumeID)),
      _soundSource(&CreateSourceIn(mixerSystem, "Sound", _soundVolumeID)) {
    _musicSource->SetLoop(true);
}

AudioService::~AudioService() {
    // The subscriptions end before the sources go, since their callbacks use this object.
    _musicSwitch.Dispose();
    _soundSwitch.Dispose();
    mixer.DestroySource(*_musicSource);
    mixer.DestroySource(*_soundSource);
}

void AudioService::OnDestroy() {
    _musicSwitch.Dispose();
    _soundSwitch.Dispose();
}

void AudioService::Bind(Engine::SerialDisposable& binding, const Engine::Observable<bool>& property,
                        const std::string& parameter) {
    // The callback keeps a reference to parameter, so it must outlive the binding. Both callers
    // pass a member string; a temporary would dangle.
    binding.Set(property.Subscribe([this, &parameter](bool on) {
        mixer.Mixer().SetFloat(parameter, on ? OnDecibels : OffDecibels);
    }));
}

void AudioService::BindMusic(const Engine::Observable<bool>& musicProperty) {
    Bind(_musicSwitch, musicProperty, _musicVolumeID);
}

void AudioService::BindSound(const Engine::Observable<bool>& soundProperty) {
    Bind(_soundSwitch, soundProperty, _soundVolumeID);
}

void AudioService::PlayMusic(Engine::AudioClipPtr clip, float volume) {
    _musicSource->Stop();
    _musicSource->SetClip(std::move(clip));
    _musicSource->SetVolume(volume);
    _musicSource->Play();
}

void AudioService::PlaySound(Engine::AudioClipPtr clip, float volume) {
    _soundSource->PlayOneShot(std::move(clip), volume);
}

}  // namespace DEZ
