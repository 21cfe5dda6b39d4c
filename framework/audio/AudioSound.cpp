/*
 * Draws a clip index, then a volume, and hands both to the audio service; an empty clip list
 * returns before either draw, leaving the random sequence untouched.
 */
#include "framework/audio/AudioSound.h"

#include "engine/core/Random.h"
#include "framework/audio/IAudioService.h"

namespace DEZ {

void AudioSound::Play(IAudioService& service) const {
    if (_clips.empty()) return;
    const int index = Engine::Random::Range(0, static_cast<int>(_clips.size()));
    const float volume = Engine::Random::Range(_minMaxVolume.x, _minMaxVolume.y);
    service.PlaySound(_clips[static_cast<std::size_t>(index)], volume);
}

}  // namespace DEZ
