#pragma once
// MixerGroup: one node of the mixer's group tree (Master at the root). A group's
// effective gain is its own volume (dB) times that of every group above it; a muted
// group silences itself and everything below it. Groups are made by the AudioMixer and
// live exactly as long as it does, so sources may keep plain pointers to them.

#include <string>

namespace Engine {

class MixerGroup {
public:
    const std::string& Name() const { return _name; }
    // Null for Master.
    MixerGroup* Parent() const { return _parent; }

    // dB, clamped to [MinDecibels, MaxDecibels].
    float Volume() const { return _volume; }
    void SetVolume(float decibels);
    bool Mute() const { return _mute; }
    void SetMute(bool mute) { _mute = mute; }

    // Linear gain applied to whatever plays through this group.
    float EffectiveGain() const;

private:
    friend class AudioMixer;
    MixerGroup(std::string name, MixerGroup* parent) : _name(std::move(name)), _parent(parent) {}

    std::string _name;
    MixerGroup* _parent;
    float _volume = 0.0f;
    bool _mute = false;
};

}  // namespace Engine
