#pragma once
// SynthWaveform: the oscillator shapes. Square and saw are band-limited (polyBLEP) so
// high notes stay clean instead of aliasing into harsh tones. Noise holds random values
// at the tone's frequency and glides between them: low frequencies give a soft rumble,
// 24 kHz or more plain white noise.

namespace Engine {

enum class SynthWaveform { Sine, Square, Saw, Triangle, Noise };

}  // namespace Engine
