/*
 * Hands the record's clip and volume to the given service.
 */
#include "framework/audio/AudioMusic.h"

#include "framework/audio/IAudioService.h"

namespace DEZ {

void AudioMusic::Play(IAudioService& service) const {
    service.PlayMusic(_musicClip, _volume);
}

}  // namespace DEZ
