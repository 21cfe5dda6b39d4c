#pragma once
// SynthFilter: a state-variable filter (trapezoidal, stable at any cutoff) giving
// low-pass, band-pass (unity gain at the centre) and high-pass from one state. The
// cutoff is clamped to [20 Hz, 0.45 * sample rate]; resonance 0 is the gentle
// Butterworth-like response and towards 1 rings more (it never self-oscillates).

namespace Engine {

enum class SynthFilterMode { None, LowPass, BandPass, HighPass };

class SynthFilter {
public:
    void SetMode(SynthFilterMode mode) { _mode = mode; }
    // Hz and 0..1; recomputes the coefficients, so callers sweeping a cutoff do it
    // every few samples rather than every sample.
    void Set(float cutoff, float resonance);
    // The same with the quality factor given directly (0.707 is flat; formants use ~5-15).
    void SetQ(float cutoff, float q);
    float Process(float x) {
        const float v3 = x - _ic2;
        const float v1 = _a1 * _ic1 + _a2 * v3;
        const float v2 = _ic2 + _a2 * _ic1 + _a3 * v3;
        _ic1 = 2.0f * v1 - _ic1;
        _ic2 = 2.0f * v2 - _ic2;
        switch (_mode) {
            case SynthFilterMode::None: return x;
            case SynthFilterMode::LowPass: return v2;
            case SynthFilterMode::BandPass: return _k * v1;
            case SynthFilterMode::HighPass: return x - _k * v1 - v2;
        }
        return x;
    }
    void Reset() { _ic1 = _ic2 = 0.0f; }

private:
    SynthFilterMode _mode = SynthFilterMode::LowPass;
    float _a1 = 1.0f, _a2 = 0.0f, _a3 = 0.0f, _k = 1.414f;
    float _ic1 = 0.0f, _ic2 = 0.0f;
};

}  // namespace Engine
