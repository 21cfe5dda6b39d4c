#pragma once
// AudioService (framework): IAudioService as a scene component on the engine's mixer.
//
// Contract:
// - Built with the engine's AudioSystem (`mixer`), which must outlive it. It makes two
//   sources: the music source (looping) in the mixer group "Music" and the sound source in
//   "Sound", creating the groups when the mixer has none, and destroys them when it goes.
// - A bound switch sets the mixer parameter `_musicVolumeID` ("MusicVolume") or
//   `_soundVolumeID` ("SoundVolume") to 0 dB when on and -80 dB when off, on every value,
//   the current one first. A new binding disposes the previous one; destroying the
//   component ends both.
// - PlayMusic stops the music source, gives it the clip and volume and plays it; PlaySound
//   plays the clip as a one-shot on the sound source at that volume. A null clip plays
//   nothing (PlayMusic still stops the music).

#include <string>

#include "engine/core/Component.h"
#include "engine/rx/SerialDisposable.h"
#include "framework/audio/IAudioService.h"
#include "framework/core/InterfaceList.h"

namespace Engine {
class AudioSource;
class AudioSystem;
}  // namespace Engine

namespace DEZ {

class AudioService : public Engine::Component, public IAudioService {
public:
    using Interfaces = InterfaceList<IAudioService>;

    static constexpr float OnDecibels = 0.0f;
    static constexpr float OffDecibels = -80.0f;

    explicit AudioService(Engine::AudioSystem& mixer);
    ~AudioService() override;

    void BindMusic(const Engine::Observable<bool>& musicProperty) override;
    void BindSound(const Engine::Observable<bool>& soundProperty) override;
    void PlayMusic(Engine::AudioClipPtr clip, float volume) override;
    void PlaySound(Engine::AudioClipPtr clip, float volume) override;

    Engine::AudioSystem& Mixer() const { return mixer; }
    Engine::AudioSource& MusicSource() const { return *_musicSource; }
    Engine::AudioSource& SoundSource() const { return *_soundSource; }

protected:
    void OnDestroy() override;

private:
    void Bind(Engine::SerialDisposable& binding, const Engine::Observable<bool>& property,
              const std::string& parameter);

    // Before the sources: the constructor exposes the groups under these parameters.
    const std::string _musicVolumeID = "MusicVolume";
    const std::string _soundVolumeID = "SoundVolume";
    Engine::AudioSystem& mixer;
    Engine::AudioSource* _musicSource;
    Engine::AudioSource* _soundSource;
    Engine::SerialDisposable _musicSwitch;
    Engine::SerialDisposable _soundSwitch;
};

}  // namespace DEZ
