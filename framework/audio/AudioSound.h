#pragma once
// AudioSound: a designer's sound record, alternative clips and a range of linear volumes.
// Play(service): with at least one clip, plays a uniformly chosen clip once at a volume drawn
// uniformly from `_minMaxVolume` (x to y), both with the process-wide Engine::Random; without
// clips it does nothing.

#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/AudioClip.h"

namespace DEZ {

class IAudioService;

struct AudioSound {
    std::vector<Engine::AudioClipPtr> _clips;
    glm::vec2 _minMaxVolume{1.0f, 1.0f};

    void Play(IAudioService& service) const;
};

}  // namespace DEZ
