/*
 * Directs sounds to the channel registered for their type and ties channel volumes to the stored
 * levels. Construct makes that tie; playing and creating sounds go through Channel(), which throws
 * when the type has no channel.
 */
#include "game/presentation/AudioService.h"

#include <stdexcept>
#include <string>

#include "engine/di/DiContainer.h"
#include "game/presentation/AudioChannel.h"
#include "game/storage/GameStorage.h"

namespace Zorbit {

void AudioService::Construct(Engine::DiContainer& container) {
    _storage = &container.Resolve<GameStorage>();
    auto bind = [this](AudioChannelType type, const DEZ::StoragePropertyFloat& level) {
        // An absent or null channel is skipped here, so construction succeeds without it and the
        // error appears only when a sound asks for that channel.
        auto it = _channels.find(type);
        if (it != _channels.end() && it->second) it->second->Setup(level.AsObservable());
    };
    bind(AudioChannelType::Fx, _storage->SoundLevel);
    bind(AudioChannelType::Scream, _storage->ScreamLevel);
}

AudioChannel& AudioService::Channel(AudioChannelType channel) const {
    auto it = _channels.find(channel);
    if (it == _channels.end() || !it->second) {
        throw std::logic_error(std::string("AudioService: no channel for ") + ToString(channel));
    }
    return *it->second;
}

SoundPtr AudioService::CreateSound(const SoundData& data, AudioChannelType channel) {
    return std::make_shared<Sound>(Channel(channel), data);
}

void AudioService::PlayOneShot(const SoundData& data, AudioChannelType channel) {
    Channel(channel).PlayOneShot(data);
}

}  // namespace Zorbit
