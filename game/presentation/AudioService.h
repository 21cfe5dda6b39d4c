#pragma once
// AudioService: the game's sound output through its two mixer channels (AudioChannelType), with
// the channel volumes taken from the player's stored settings.
//
// Contract:
// - `_channels` maps each channel type to its AudioChannel; the scene builder fills it
//   (BuildAudioService in GameSounds.h gives both types).
// - Construct resolves GameStorage and keeps it, then binds the Fx channel to the stored
//   SoundLevel and the Scream channel to the stored ScreamLevel: a write of either setting
//   reaches the mixer at once. Before the storage is loaded both hold 0, so the channels are
//   silent until the flow's first state loads the settings.
// - CreateSound(data, type) makes a stopped, silent, unlooped Sound on that channel; the
//   caller owns it (add it to a composite). PlayOneShot(data, type) forwards to the channel.
// - Using a channel type the service has no channel for is a set-up error
//   (std::logic_error). Construct binds only the channels present.

#include "engine/core/Component.h"
#include "engine/di/IInjectable.h"
#include "framework/storage/SerializedDictionary.h"
#include "game/presentation/AudioChannelType.h"
#include "game/presentation/Sound.h"

namespace Zorbit {

class AudioChannel;
class GameStorage;
class SoundData;

class AudioService : public Engine::Component, public Engine::IInjectable {
public:
    DEZ::SerializedDictionary<AudioChannelType, AudioChannel*> _channels;

    void Construct(Engine::DiContainer& container) override;

    SoundPtr CreateSound(const SoundData& data, AudioChannelType channel);
    void PlayOneShot(const SoundData& data, AudioChannelType channel);

    // Null until Construct has run.
    GameStorage* Storage() const { return _storage; }
    AudioChannel& Channel(AudioChannelType channel) const;

private:
    GameStorage* _storage = nullptr;
};

}  // namespace Zorbit
