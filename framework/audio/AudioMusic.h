#pragma once
// AudioMusic: a designer's music record, a clip and the linear volume it plays at.
// Play(service) starts it on the service's music source.

#include "engine/audio/AudioClip.h"

namespace DEZ {

class IAudioService;

struct AudioMusic {
    Engine::AudioClipPtr _musicClip;
    float _volume = 1.0f;

    void Play(IAudioService& service) const;
};

}  // namespace DEZ
