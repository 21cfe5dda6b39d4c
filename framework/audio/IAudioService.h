#pragma once
// IAudioService: the framework's simple audio, one music source and one sound source, each
// behind an on/off switch of the player's settings.
//
// - BindMusic(p) / BindSound(p): the music (sound) output follows the switch p from now on,
//   replacing an earlier binding: on is full volume, off is silence.
// - PlayMusic(clip, volume): the music starts over with that clip at that linear volume.
// - PlaySound(clip, volume): the clip plays once at that linear volume, over whatever plays.

#include "engine/audio/AudioClip.h"
#include "engine/rx/Observable.h"

namespace DEZ {

class IAudioService {
public:
    virtual ~IAudioService() = default;
    virtual void BindMusic(const Engine::Observable<bool>& musicProperty) = 0;
    virtual void BindSound(const Engine::Observable<bool>& soundProperty) = 0;
    virtual void PlayMusic(Engine::AudioClipPtr clip, float volume) = 0;
    virtual void PlaySound(Engine::AudioClipPtr clip, float volume) = 0;
};

}  // namespace DEZ
