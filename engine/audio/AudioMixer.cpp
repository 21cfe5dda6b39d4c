/*
 * Owns the groups in a flat list and reaches their volumes through a map from parameter name to
 * group. The map holds bare pointers, which stay valid as the list grows because each group is
 * allocated separately and none is removed here.
 */
#include "engine/audio/AudioMixer.h"

#include <stdexcept>

namespace Engine {

AudioMixer::AudioMixer() {
    // Must be the first entry, since Master() returns the front of the list.
    _groups.push_back(std::unique_ptr<MixerGroup>(new MixerGroup("Master", nullptr)));
    _parameters["MasterVolume"] = _groups.front().get();
}

MixerGroup& AudioMixer::CreateGroup(const std::string& name, MixerGroup* parent) {
    // Checked before anything changes, so a throw leaves the mixer as it was.
    if (FindGroup(name) != nullptr)
        throw std::invalid_argument("AudioMixer: group '" + name + "' already exists");
    _groups.push_back(
        std::unique_ptr<MixerGroup>(new MixerGroup(name, parent ? parent : &Master())));
    MixerGroup& group = *_groups.back();
    // Rebinds the parameter if ExposeVolume had already used that name.
    _parameters[name + "Volume"] = &group;
    return group;
}

MixerGroup* AudioMixer::FindGroup(std::string_view name) const {
    for (const auto& g : _groups)
        if (g->Name() == name) return g.get();
    return nullptr;
}

void AudioMixer::ExposeVolume(const std::string& parameter, MixerGroup& group) {
    _parameters[parameter] = &group;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    auto it = _parameters.find(parameter);
    if (it == _parameters.end()) return false;
    it->second->SetVolume(decibels);
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) const {
    auto it = _parameters.find(parameter);
    if (it == _parameters.end()) return false;
    decibels = it->second->Volume();
    return true;
}

}  // namespace Engine
