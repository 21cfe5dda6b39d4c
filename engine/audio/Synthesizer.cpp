/*
 * Mixes tones into one mono buffer, processes that buffer in place and hands it over as a clip.
 * AddTone and AddSamples lengthen the buffer as needed and add to what is there, while Filter,
 * Echo and Formants rewrite everything added so far, so the order of calls shapes the sound. Noise
 * tones draw from the shared random generator, so adding or reordering them changes the later
 * ones. ToClip and ToLoopClip come last: they remove DC, normalize and give the samples away.
 */
#include "engine/audio/Synthesizer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "engine/audio/Decibels.h"

namespace Engine {

namespace {

constexpr float Fs = static_cast<float>(AudioClip::Frequency);
constexpr float TwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr int CoefficientBlock = 32;  // frames between pitch/envelope/filter updates

// Rounds to the nearest frame; negative times count as 0.
int Frames(float seconds) {
    return static_cast<int>(std::lround(std::max(0.0f, seconds) * Fs));
}

// Correction that rounds off a jump from -1 to 1 at the phase wrap, where `t` is the phase and
// `dt` its step per frame. It is non-zero only within one step of the wrap: -1 just after it and
// nearly +1 just before, so both sides meet at 0. With `dt` 0 neither branch is taken.
float PolyBlep(float t, float dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

// sin(2 pi p) for p in [0, 1), within 4e-6: a polynomial after folding into a quarter
// period, several times cheaper than std::sin and plenty for 16-bit sound.
float SinCycle(float p) {
    float t = p < 0.5f ? p : p - 1.0f;  // [-0.5, 0.5)
    // The polynomial is accurate only within a quarter period, so the outer parts are mirrored
    // inwards: p = 0.4 becomes 0.1, and p = 0.7 becomes -0.3, then -0.2, each with the same sine.
    if (t > 0.25f) t = 0.5f - t;
    if (t < -0.25f) t = -0.5f - t;
    const float x = TwoPi * t;
    const float x2 = x * x;
    return x * (1.0f + x2 * (-1.0f / 6 + x2 * (1.0f / 120 + x2 * (-1.0f / 5040 + x2 / 362880))));
}

// Per-frame factor of an exponential glide from `from` to `to` over `frames`.
float GlideFactor(float from, float to, float frames) {
    // A ratio needs two positive ends; otherwise the value stays put.
    if (from <= 0.0f || to <= 0.0f || frames < 1.0f) return 1.0f;
    return std::pow(to / from, 1.0f / frames);
}

// One oscillator's state; the waveform is a template argument so the per-sample loop
// has no branch on it.
struct Oscillator {
    float phase = 0.0f;
    float held = 0.0f;  // noise: the value glided from
    float next = 0.0f;  // noise: the value glided to
    float duty = 0.5f;

    template <SynthWaveform Wave>
    float Next(float dt, SynthRandom& random) {
        // With at most half a period per frame the phase wraps at most once per call, which the
        // single subtraction below relies on.
        dt = std::min(dt, 0.5f);
        float v = 0.0f;
        if constexpr (Wave == SynthWaveform::Sine) {
            v = SinCycle(phase);
        } else if constexpr (Wave == SynthWaveform::Square) {
            v = phase < duty ? 1.0f : -1.0f;
            v += PolyBlep(phase, dt);
            // Phase measured from the falling edge, so the same correction can be subtracted
            // there. With duty 0.25 and phase 0.3, `t2` is 1.05, wrapped to 0.05: just past the
            // edge.
            float t2 = phase + 1.0f - duty;
            if (t2 >= 1.0f) t2 -= 1.0f;
            v -= PolyBlep(t2, dt);
        } else if constexpr (Wave == SynthWaveform::Saw) {
            v = 2.0f * phase - 1.0f - PolyBlep(phase, dt);
        } else if constexpr (Wave == SynthWaveform::Triangle) {
            // A triangle has corners but no jumps, so it goes without the correction.
            v = 4.0f * std::fabs(phase - 0.5f) - 1.0f;
        } else {
            if (dt >= 0.5f) return random.Signed();
            v = held + (next - held) * phase;
        }
        phase += dt;
        if (phase >= 1.0f) {
            phase -= 1.0f;
            if constexpr (Wave == SynthWaveform::Noise) {
                // The old target becomes the new starting point, which keeps the noise continuous
                // across the wrap.
                held = next;
                next = random.Signed();
            }
        }
        return v;
    }
};

// Adds `count` frames of `tone` into `out`, the oscillator running for the first `gate`.
// Pitch, vibrato, envelope and filter cutoff are worked out once per Block frames; in
// between, the pitch glides per frame and the envelope moves in a straight line.
template <SynthWaveform Wave>
void RenderTone(const SynthTone& tone, SynthRandom& random, float* out, int count, int gate) {
    constexpr int Block = CoefficientBlock;
    constexpr float invFs = 1.0f / Fs;
    const float sweepFrames = (tone.sweepTime > 0.0f ? tone.sweepTime : tone.Length()) * Fs;
    const float freqFactor = tone.frequencyEnd > 0.0f
                                 ? GlideFactor(tone.frequency, tone.frequencyEnd, sweepFrames)
                                 : 1.0f;
    // The cutoff moves once per block, not per frame, so its glide is counted in blocks: a gate of
    // 3200 frames gives 100 steps.
    const float cutFactor = tone.cutoffEnd > 0.0f ? GlideFactor(tone.cutoff, tone.cutoffEnd,
                                                                static_cast<float>(gate) / Block)
                                                  : 1.0f;
    const bool filtered = tone.filter != SynthFilterMode::None;
    Oscillator osc;
    // Keeps some distance between the rising and falling edges, so the wave never collapses into a
    // constant.
    osc.duty = std::clamp(tone.duty, 0.05f, 0.95f);
    SynthFilter filter;
    filter.SetMode(tone.filter);
    float freq = tone.frequency;
    float cutoff = tone.cutoff;
    float vibPhase = 0.0f;
    float level = tone.envelope.Level(0.0f, tone.duration) * tone.volume;
    float block[Block];

    for (int b = 0; b < count; b += Block) {
        const int n = std::min(Block, count - b);
        // Frames of this block that still belong to the oscillator. With a gate of 100, the block
        // at 96 has 4 and the one at 128 has none.
        const int sounding = std::clamp(gate - b, 0, n);
        float vibrato = 1.0f;
        if (tone.vibratoDepth > 0.0f) {
            // Depth is in semitones, so 12 swings the frequency between half and double.
            vibrato = std::exp2(tone.vibratoDepth / 12.0f * SinCycle(vibPhase));
            vibPhase += tone.vibratoRate * invFs * Block;
            vibPhase -= std::floor(vibPhase);
        }
        const float t = static_cast<float>(b + Block) * invFs;
        const float nextLevel = tone.envelope.Level(t, tone.duration) * tone.volume;
        // Divided by the full block even when the last one is shorter, because `nextLevel` is the
        // level a whole block ahead.
        const float levelStep = (nextLevel - level) / Block;
        // Tested once per block, so a sweep may run on for less than one block past its end.
        const float glide = static_cast<float>(b) < sweepFrames ? freqFactor : 1.0f;
        for (int i = 0; i < sounding; ++i) {
            block[i] = osc.Next<Wave>(freq * vibrato * invFs, random) * level;
            level += levelStep;
            freq *= glide;
        }
        level = nextLevel;
        // Silence is still fed to the filter, which lets its ringing die away naturally.
        for (int i = sounding; i < n; ++i) block[i] = 0.0f;
        if (filtered) {
            filter.Set(cutoff, tone.resonance);
            if (b < gate) cutoff *= cutFactor;
            for (int i = 0; i < n; ++i) block[i] = filter.Process(block[i]);
        }
        for (int i = 0; i < n; ++i) out[b + i] += block[i];
    }
}

}  // namespace

// Pads the buffer with silence up to the given length; it never shortens it.
void Synthesizer::Reserve(float seconds) {
    const auto n = static_cast<std::size_t>(Frames(seconds));
    if (_samples.size() < n) _samples.resize(n, 0.0f);
}

void Synthesizer::AddTone(const SynthTone& tone) {
    const int first = Frames(tone.start);
    // Covers the duration and the release, so the oscillator runs until the envelope has reached
    // 0.
    const int gate = Frames(tone.Length());
    if (gate <= 0) return;
    // A filtered tone rings on a little after its envelope ends.
    const int count = gate + (tone.filter != SynthFilterMode::None ? Frames(0.01f) : 0);
    if (_samples.size() < static_cast<std::size_t>(first + count))
        _samples.resize(static_cast<std::size_t>(first + count), 0.0f);
    // Taken after the resize, which may move the storage.
    float* out = _samples.data() + first;
    switch (tone.wave) {
        case SynthWaveform::Sine:
            RenderTone<SynthWaveform::Sine>(tone, _random, out, count, gate);
            break;
        case SynthWaveform::Square:
            RenderTone<SynthWaveform::Square>(tone, _random, out, count, gate);
            break;
        case SynthWaveform::Saw:
            RenderTone<SynthWaveform::Saw>(tone, _random, out, count, gate);
            break;
        case SynthWaveform::Triangle:
            RenderTone<SynthWaveform::Triangle>(tone, _random, out, count, gate);
            break;
        case SynthWaveform::Noise:
            RenderTone<SynthWaveform::Noise>(tone, _random, out, count, gate);
            break;
    }
}

void Synthesizer::AddSamples(const std::vector<float>& other, float at, float volume) {
    const auto first = static_cast<std::size_t>(Frames(at));
    if (_samples.size() < first + other.size()) _samples.resize(first + other.size(), 0.0f);
    // Overlapping sounds simply add up and may go beyond 1; Normalize brings the level back at the
    // end.
    for (std::size_t i = 0; i < other.size(); ++i) _samples[first + i] += other[i] * volume;
}

void Synthesizer::Filter(SynthFilterMode mode, float cutoff, float cutoffEnd, float resonance) {
    if (mode == SynthFilterMode::None || _samples.empty()) return;
    SynthFilter filter;
    filter.SetMode(mode);
    const float factor = cutoffEnd > 0.0f
                             ? GlideFactor(cutoff, cutoffEnd, static_cast<float>(_samples.size()))
                             : 1.0f;
    for (std::size_t i = 0; i < _samples.size(); ++i) {
        if (i % CoefficientBlock == 0) filter.Set(cutoff, resonance);
        // Moves every frame, unlike in RenderTone, so the glide is spread over the sample count;
        // the filter picks up the new value every 32 frames.
        cutoff *= factor;
        _samples[i] = filter.Process(_samples[i]);
    }
}

void Synthesizer::Echo(float delaySeconds, float feedback, float mix) {
    const int delay = std::max(1, Frames(delaySeconds));
    feedback = std::clamp(feedback, 0.0f, 0.9f);
    // Number of passes until the echo has fallen to a thousandth (-60 dB): feedback 0.5 gives
    // 9.97, rounded up to 10. Without feedback there is a single echo.
    const int repeats =
        feedback > 0.0f ? static_cast<int>(std::ceil(std::log(0.001f) / std::log(feedback))) : 1;
    const std::size_t dry = _samples.size();
    _samples.resize(dry + static_cast<std::size_t>(delay) * static_cast<std::size_t>(repeats),
                    0.0f);
    std::vector<float> line(_samples.size(), 0.0f);
    const auto d = static_cast<std::size_t>(delay);
    // Each entry reads only entries at least one frame back, already computed. The echoes stay in
    // their own line until it is complete, so the dry signal is not altered while being read.
    for (std::size_t i = d; i < line.size(); ++i)
        line[i] = (i - d < dry ? _samples[i - d] : 0.0f) + feedback * line[i - d];
    for (std::size_t i = 0; i < line.size(); ++i) _samples[i] += mix * line[i];
}

void Synthesizer::Formants(SynthVowel from, SynthVowel to, float scale) {
    if (_samples.empty()) return;
    SynthFilter bands[3];
    for (auto& b : bands) b.SetMode(SynthFilterMode::BandPass);
    const float gains[3] = {1.0f, 0.7f, 0.4f};
    const float widths[3] = {90.0f, 120.0f, 170.0f};
    const float n = static_cast<float>(_samples.size());
    for (std::size_t i = 0; i < _samples.size(); ++i) {
        if (i % CoefficientBlock == 0) {
            float u = static_cast<float>(i) / n;
            // Eases the vowel change in and out: a quarter of the way through, the glide has
            // covered only about 0.16.
            u = u * u * (3.0f - 2.0f * u);
            const float f[3] = {from.f1 + (to.f1 - from.f1) * u, from.f2 + (to.f2 - from.f2) * u,
                                from.f3 + (to.f3 - from.f3) * u};
            // `scale` cancels out of Q, so a centre of 900 with width 90 keeps Q 10 at any scale,
            // and the band widens along with its centre.
            for (int k = 0; k < 3; ++k)
                bands[k].SetQ(f[k] * scale, f[k] * scale / (widths[k] * scale));
        }
        const float x = _samples[i];
        float y = 0.0f;
        for (int k = 0; k < 3; ++k) y += gains[k] * bands[k].Process(x);
        _samples[i] = y;
    }
}

void Synthesizer::RemoveDc() {
    // Feedback just below 1 puts the high-pass corner near 20 Hz: a constant input fades to 0
    // while audible pitches pass.
    const float r = 1.0f - TwoPi * 20.0f / Fs;
    float previousIn = 0.0f, previousOut = 0.0f;
    for (float& x : _samples) {
        const float y = x - previousIn + r * previousOut;
        previousIn = x;
        previousOut = y;
        x = y;
    }
}

void Synthesizer::Normalize() {
    float peak = 0.0f;
    for (float x : _samples) peak = std::max(peak, std::fabs(x));
    // A silent buffer is left as it is, since there is no peak to divide by.
    if (peak <= 0.0f) return;
    const float gain = DecibelsToGain(PeakDecibels) / peak;
    for (float& x : _samples) x *= gain;
}

AudioClipPtr Synthesizer::ToClip(const std::string& name) {
    // Must precede the trimming, as a constant offset could hold the tail above the threshold.
    RemoveDc();
    float peak = 0.0f;
    for (float x : _samples) peak = std::max(peak, std::fabs(x));
    // Trailing near-silence (60 dB below the peak) is dropped.
    std::size_t end = _samples.size();
    while (end > 0 && std::fabs(_samples[end - 1]) <= peak * 1e-3f) --end;
    // Keeps at least one sample, so even an empty or silent sound yields a clip.
    _samples.resize(std::max<std::size_t>(end, 1));
    Normalize();
    const std::size_t n = _samples.size();
    const std::size_t fadeIn = std::min<std::size_t>(static_cast<std::size_t>(Frames(0.001f)), n);
    const std::size_t fadeOut = std::min<std::size_t>(static_cast<std::size_t>(Frames(0.005f)), n);
    // The fades follow the scaling and bring the first and last sample to exactly 0, so the clip
    // starts and stops without a click.
    for (std::size_t i = 0; i < fadeIn; ++i)
        _samples[i] *= static_cast<float>(i) / static_cast<float>(fadeIn);
    for (std::size_t i = 0; i < fadeOut; ++i)
        _samples[n - 1 - i] *= static_cast<float>(i) / static_cast<float>(fadeOut);
    return std::make_shared<AudioClip>(name, 1, std::move(_samples));
}

AudioClipPtr Synthesizer::ToLoopClip(const std::string& name, float length, float crossfade) {
    const auto n = static_cast<std::size_t>(std::max(1, Frames(length)));
    const auto x = static_cast<std::size_t>(std::max(1, Frames(crossfade)));
    // Guarantees the n + x frames that the pointer below steps back over.
    Reserve(static_cast<float>(n + x) / Fs);
    RemoveDc();
    // The loop is the end of the buffer: its start may hold attacks and settling filters.
    const float* z = _samples.data() + (_samples.size() - n - x);
    std::vector<float> loop(z, z + n);
    for (std::size_t i = 0; i < x && i < n; ++i) {
        const float u = static_cast<float>(i) / static_cast<float>(x);
        const float a = std::numbers::pi_v<float> * 0.5f * u;
        // The loop opens on z[n], the sample that follows its last one, z[n - 1], so the wrap is
        // seamless as long as the crossfade is no longer than the loop. Sine and cosine keep the
        // summed power even for unrelated material such as noise.
        loop[i] = z[i] * std::sin(a) + z[i + n] * std::cos(a);
    }
    _samples = std::move(loop);
    Normalize();
    // No edge fades here, unlike ToClip: they would leave a dip at every repeat.
    return std::make_shared<AudioClip>(name, 1, std::move(_samples));
}

}  // namespace Engine
