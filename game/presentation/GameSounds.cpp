/*
 * Fills the sound records from a bank and builds the audio object with its channels. Both the
 * default configuration and the records come from the same ForEachSound walk, so a sound added
 * there reaches both without changes here. BuildAudioService is independent of the records and
 * only wires channels to mixer groups.
 */
#include "game/presentation/GameSounds.h"

#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/presentation/AudioChannel.h"
#include "game/presentation/AudioChannelType.h"
#include "game/presentation/AudioService.h"

namespace Zorbit {

GameSoundsConfig GameSoundsConfig::Defaults() {
    GameSoundsConfig config;
    GameSounds::ForEachSound([&](std::string_view record, std::string_view bank, auto) {
        config.Records[std::string(record)] = {std::string(bank)};
    });
    return config;
}

GameSounds BuildGameSounds(const Engine::SoundBank& bank) {
    return BuildGameSounds(bank, GameSoundsConfig::Defaults());
}

GameSounds BuildGameSounds(const Engine::SoundBank& bank, const GameSoundsConfig& config) {
    GameSounds sounds;
    GameSounds::ForEachSound(
        [&](std::string_view record, std::string_view, SoundData GameSounds::*member) {
            std::vector<Engine::AudioClipPtr> clips;
            // A record missing from the configuration is not an error: it ends up with an empty
            // clip list.
            const auto found = config.Records.find(record);
            if (found != config.Records.end()) {
                for (const std::string& name : found->second) {
                    const auto& variations = bank.Get(name);
                    // Variations are appended, so two names with 3 and 2 variations give one
                    // record of 5 clips.
                    clips.insert(clips.end(), variations.begin(), variations.end());
                }
            }
            sounds.*member = SoundData(std::move(clips));
        });
    return sounds;
}

AudioService& BuildAudioService(Engine::Scene& scene, Engine::AudioSystem& mixer) {
    Engine::GameObject& root = scene.CreateGameObject("Audio");
    auto& service = root.AddComponent<AudioService>();
    for (AudioChannelType type : {AudioChannelType::Fx, AudioChannelType::Scream}) {
        const std::string name = ToString(type);
        Engine::MixerGroup* group = mixer.Mixer().FindGroup(name);
        // An existing group is reused, so settings already made on it are kept.
        if (!group) group = &mixer.Mixer().CreateGroup(name);
        auto& channel =
            scene.CreateGameObject(name, &root.GetTransform()).AddComponent<AudioChannel>(mixer);
        channel._parameterVolumeName = name + "Volume";
        // The channel and the mixer must agree on this parameter name, so both take it from the
        // same field, for example "ScreamVolume" for the Scream group.
        mixer.Mixer().ExposeVolume(channel._parameterVolumeName, *group);
        channel._mixerGroup = group;
        service._channels[type] = &channel;
    }
    return service;
}

}  // namespace Zorbit
