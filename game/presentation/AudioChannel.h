#pragma once
// AudioChannel: one of the game's mixer channels (AudioChannelType) as a scene component. It
// turns the player's stored volume into the mixer's decibels, plays one-shots, and lends pooled
// audio sources to the Sound handles that play on it.
//
// Contract:
// - The engine's AudioSystem is the mixer and the owner of every audio source; the channel is
//   built with it and it must outlive the channel. The channel destroys the sources it made
//   when it is destroyed, so sources never outlive their scene.
// - Setup(volume) binds the channel to a volume in [0, 1] (a reactive float: the current value
//   at once, then every change); a later Setup replaces the binding. On every value v the
//   mixer parameter `_parameterVolumeName` becomes `_nullVolume` when v is approximately 0,
//   else lerp(`_minMaxVolume`.x, `_minMaxVolume`.y, v) with v clamped to [0, 1] (linear in
//   decibels: 0.5 gives -40 dB with the defaults). A parameter the mixer does not have
//   changes nothing and logs one warning per channel.
// - PlayOneShot(data) plays data.RandomClip() on the one-shot source (created on first use);
//   one-shots overlap freely, up to the source's voice limit. Empty data plays nothing.
// - Pool: GetFreeSource() returns the first pooled source that has no clip, else a new one
//   from CreateSource() appended to the pool. A source with a clip counts as lent: a Sound
//   clears the clip to give it back. Pooled sources are never removed while the channel lives.
// - CreateSource() makes a source routed to `_mixerGroup` (Master when null), stopped and
//   without a clip (engine sources never start by themselves); the channel owns it.

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/rx/Observable.h"
#include "engine/rx/SerialDisposable.h"

namespace Engine {
class AudioSource;
class AudioSystem;
class MixerGroup;
}  // namespace Engine

namespace Zorbit {

class SoundData;

class AudioChannel : public Engine::Component {
public:
    explicit AudioChannel(Engine::AudioSystem& mixer) : _mixer(mixer) {}
    ~AudioChannel() override;

    // Designer set-up, before the first Setup or play.
    std::string _parameterVolumeName;
    Engine::MixerGroup* _mixerGroup = nullptr;
    // Decibels at volume 0 and 1.
    glm::vec2 _minMaxVolume{-80.0f, 0.0f};
    // Decibels used when the volume is 0.
    float _nullVolume = -80.0f;

    void Setup(const Engine::Observable<float>& volume);
    void PlayOneShot(const SoundData& data);
    Engine::AudioSource& GetFreeSource();
    Engine::AudioSource& CreateSource();

    // The decibels the channel sets for a volume (see the contract above).
    float VolumeToDecibels(float volume) const;

    Engine::AudioSystem& Mixer() const { return _mixer; }
    const std::vector<Engine::AudioSource*>& Sources() const { return _sources; }
    // Null until the first one-shot.
    Engine::AudioSource* OneShotSource() const { return _oneShotSource; }

protected:
    void OnDestroy() override;

private:
    void ApplyVolume(float volume);

    Engine::AudioSystem& _mixer;
    std::vector<Engine::AudioSource*> _sources;
    Engine::AudioSource* _oneShotSource = nullptr;
    std::vector<Engine::AudioSource*> _created;  // every source this channel made, to destroy
    Engine::SerialDisposable _volumeBinding;
    bool _warnedParameter = false;
};

}  // namespace Zorbit
