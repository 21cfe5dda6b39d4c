#pragma once
// AudioMixer: the tree of mixer groups and their exposed volume parameters.
//
// - Master exists from the start. CreateGroup(name, parent) adds a group below `parent`
//   (Master when null) and exposes its volume as the parameter "<name>Volume", so
//   CreateGroup("Effects") makes SetFloat("EffectsVolume", dB) work. Master's parameter
//   is "MasterVolume".
// - A group name used twice is a programming error and throws std::invalid_argument.
// - SetFloat/GetFloat on a parameter that does not exist return false and change nothing.
//   Values are in dB and clamp to [MinDecibels, MaxDecibels]; GetFloat reports the
//   clamped value.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/MixerGroup.h"

namespace Engine {

class AudioMixer {
public:
    AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    MixerGroup& Master() { return *_groups.front(); }
    MixerGroup& CreateGroup(const std::string& name, MixerGroup* parent = nullptr);
    // Null when no group has that name.
    MixerGroup* FindGroup(std::string_view name) const;

    // Exposes `group`'s volume under another parameter name as well (an existing
    // parameter of that name is rebound).
    void ExposeVolume(const std::string& parameter, MixerGroup& group);
    bool SetFloat(std::string_view parameter, float decibels);
    bool GetFloat(std::string_view parameter, float& decibels) const;

private:
    std::vector<std::unique_ptr<MixerGroup>> _groups;
    std::map<std::string, MixerGroup*, std::less<>> _parameters;
};

}  // namespace Engine
