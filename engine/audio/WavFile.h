#pragma once
// WavFile: writes a clip as a 16-bit PCM WAV file so a person can listen to it (tools and
// tests; the game itself never writes audio). Samples are clamped to [-1, 1]. Returns
// false and logs one warning when the file cannot be written.

#include <string>

#include "engine/audio/AudioClip.h"

namespace Engine {

bool WriteWav(const std::string& path, const AudioClip& clip);

}  // namespace Engine
