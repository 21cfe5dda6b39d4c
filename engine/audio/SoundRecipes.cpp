// SoundRecipes: the game's sound effects, one function each.
//
//   helpers ........ notes, bubbles, noise bursts, grains
//   coin
//   splash / spray . water hitting a target, per kind (head, sand, glass, boss)
//   voices ......... shout, chew
//   events ......... evolve, boost, pursue, die, hits, victory, chest, ui click
//   table .......... names, variation counts, loops
//
// The style is a casual game's: short, bright but low-passed (no raw square or white
// noise edges), every hit with a body below 200 Hz and a click-free end.

#include <array>
#include <cmath>

#include "engine/audio/SoundRecipes.h"
#include "engine/audio/Synthesizer.h"

namespace Engine {

namespace {

using W = SynthWaveform;
using F = SynthFilterMode;

// ---- helpers ---------------------------------------------------------------------------

float Semitones(float frequency, float semitones) {
    // Twelve semitones double the frequency: 987.77 Hz raised by 5 gives about 1318.5 Hz.
    return frequency * std::exp2(semitones / 12.0f);
}

// A struck note: quick attack, decays to silence over `decay` seconds.
SynthTone Pluck(W wave, float at, float frequency, float decay, float volume) {
    SynthTone t;
    t.wave = wave;
    t.start = at;
    t.frequency = frequency;
    // The sustain level is 0, so the note has died away when its decay ends.
    t.envelope = {0.002f, decay, 0.0f, 0.01f};
    // The duration must follow the envelope: a decay of 0.35 s gives a tone of 0.352 s. Code that
    // changes the envelope afterwards has to set the duration itself.
    t.duration = t.envelope.attack + t.envelope.decay;
    t.volume = volume;
    return t;
}

// Takes the tone by value and returns the changed copy, so calls nest and a caller can reuse its
// own unfiltered tone, as Die and EvolveBad do.
SynthTone LowPassed(SynthTone t, float cutoff, float cutoffEnd = 0.0f, float resonance = 0.0f) {
    t.filter = F::LowPass;
    t.cutoff = cutoff;
    t.cutoffEnd = cutoffEnd;
    t.resonance = resonance;
    return t;
}

// Works on a copy like LowPassed. A caller that gives no sweepTime passes 0 on to the tone.
SynthTone Swept(SynthTone t, float frequencyEnd, float sweepTime = 0.0f) {
    t.frequencyEnd = frequencyEnd;
    t.sweepTime = sweepTime;
    return t;
}

// A soft chip voice: a sine body with a quieter, low-passed square for sparkle.
void ChipNote(Synthesizer& s, float at, float frequency, float decay, float volume) {
    s.AddTone(Pluck(W::Sine, at, frequency, decay, volume));
    // The square is quieter and shorter than the sine, so the edge fades first: a note of decay
    // 0.35 and volume 0.55 gets a square of 0.245 s at 0.165.
    s.AddTone(LowPassed(Pluck(W::Square, at, frequency, decay * 0.7f, volume * 0.3f), 4000.0f));
}

// A held note with vibrato, for the last note of a phrase.
void HeldNote(Synthesizer& s, W wave, float at, float frequency, float duration, float volume,
              float cutoff = 0.0f) {
    SynthTone t;
    t.wave = wave;
    t.start = at;
    t.frequency = frequency;
    t.duration = duration;
    // Unlike Pluck, this sustains at 0.6, so the note holds for its duration and then releases
    // over 0.25 s.
    t.envelope = {0.01f, 0.1f, 0.6f, 0.25f};
    t.vibratoRate = 5.5f;
    t.vibratoDepth = 0.15f;
    t.volume = volume;
    // The default cutoff of 0 leaves the tone unfiltered.
    if (cutoff > 0.0f) t = LowPassed(t, cutoff);
    s.AddTone(t);
}

// A noise burst shaped by a filter; `rate` below 24 kHz gives a softer, grainier noise.
SynthTone NoiseBurst(float at, float attack, float decay, float volume, F mode, float cutoff,
                     float cutoffEnd = 0.0f, float resonance = 0.0f, float rate = 24000.0f) {
    SynthTone t;
    t.wave = W::Noise;
    t.start = at;
    t.frequency = rate;
    t.envelope = {attack, decay, 0.0f, 0.01f};
    // Sustain is 0 here too, so the burst lasts just its attack and decay. BoostGood replaces both
    // envelope and duration to get a held noise.
    t.duration = attack + decay;
    t.volume = volume;
    t.filter = mode;
    t.cutoff = cutoff;
    t.cutoffEnd = cutoffEnd;
    t.resonance = resonance;
    return t;
}

// A steady noise bed over [at, at + length] for loops.
SynthTone NoiseBed(float at, float length, float volume, F mode, float cutoff,
                   float resonance = 0.0f) {
    SynthTone t;
    t.wave = W::Noise;
    t.start = at;
    t.frequency = 24000.0f;
    // With no decay and full sustain the level stays flat between two 20 ms edges, which a loop
    // needs to avoid an audible swell.
    t.envelope = {0.02f, 0.0f, 1.0f, 0.02f};
    t.duration = length;
    t.volume = volume;
    t.filter = mode;
    t.cutoff = cutoff;
    t.resonance = resonance;
    return t;
}

// One water bubble: a sine whose pitch rises as it dies away.
void Bubble(Synthesizer& s, float at, float frequency, float length, float volume) {
    // A 500 Hz bubble with a rise of 1.5 ends at 750 Hz, and the sweep takes as long as the decay.
    const float rise = s.Random().Range(1.3f, 1.9f);
    s.AddTone(Swept(Pluck(W::Sine, at, frequency, length, volume), frequency * rise, length));
}

void Bubbles(Synthesizer& s, float from, float to, int count, float lo, float hi, float lengthLo,
             float lengthHi, float volume) {
    auto& r = s.Random();
    // Start, pitch, length and loudness are drawn anew for each bubble. The range from..to bounds
    // the starts, so a late bubble rings on past `to`.
    for (int i = 0; i < count; ++i)
        Bubble(s, r.Range(from, to), r.Range(lo, hi), r.Range(lengthLo, lengthHi),
               volume * r.Range(0.4f, 1.0f));
}

// Tiny band-passed noise clicks: sand, crunch.
void Grains(Synthesizer& s, float from, float to, int count, float cutoff, float volume) {
    auto& r = s.Random();
    // Each grain lasts only about 2.5 to 6.5 ms, too short to carry a pitch, so the cutoff sets
    // its colour.
    for (int i = 0; i < count; ++i)
        s.AddTone(NoiseBurst(r.Range(from, to), 0.0005f, r.Range(0.002f, 0.006f),
                             volume * r.Range(0.3f, 1.0f), F::BandPass, cutoff, 0.0f, 0.2f));
}

// Inharmonic partials of a struck metal or glass body.
void Ring(Synthesizer& s, float at, float frequency, float decay, float volume,
          std::array<float, 4> ratios) {
    const float gains[4] = {1.0f, 0.6f, 0.4f, 0.25f};
    for (int k = 0; k < 4; ++k) {
        // Higher partials start quieter and die sooner, as in a real struck body: with a decay of
        // 0.35 s the fourth lasts 0.35 / 2.8 = 0.125 s at a quarter of the volume.
        SynthTone t = Pluck(W::Sine, at, frequency * ratios[static_cast<std::size_t>(k)],
                            decay / (1.0f + 0.6f * static_cast<float>(k)), volume * gains[k]);
        // Each partial wobbles at its own rate, 6 to 9 Hz, so they drift against each other
        // instead of pulsing together.
        t.vibratoRate = 6.0f + static_cast<float>(k);
        t.vibratoDepth = 0.03f;
        s.AddTone(t);
    }
}

// ---- coin ------------------------------------------------------------------------------

AudioClipPtr Coin(Synthesizer& s, const std::string& name, int v) {
    // The four variations use one offset each; the modulo keeps the index valid for a larger
    // count, which would then repeat the offsets with another random detune.
    constexpr float offsets[4] = {0.0f, 2.0f, 4.0f, -3.0f};
    const float n1 = Semitones(987.77f, offsets[v % 4] + s.Random().Range(-0.1f, 0.1f));
    // The second note is tied to the detuned first, so the interval stays 5 semitones in every
    // variation.
    const float n2 = Semitones(n1, 5.0f);
    ChipNote(s, 0.0f, n1, 0.07f, 0.5f);
    // Starts as the first note's 0.07 s decay runs out, so the two read as a quick step and not a
    // chord.
    ChipNote(s, 0.07f, n2, 0.35f, 0.55f);
    s.AddTone(Pluck(W::Sine, 0.07f, n2 * 2.0f, 0.15f, 0.1f));
    s.Echo(0.085f, 0.28f, 0.22f);
    return s.ToClip(name);
}

// ---- splash / spray --------------------------------------------------------------------

enum class Target { Head, Sand, Glass, Boss };

AudioClipPtr Splash(Synthesizer& s, const std::string& name, Target target) {
    auto& r = s.Random();
    // One factor scales most pitches and cutoffs of a splash, so its layers grow or shrink
    // together. The sand grains and the glass ring keep their own values.
    const float k = r.Range(0.9f, 1.1f);  // size of this splash
    switch (target) {
        case Target::Head:
            s.AddTone(
                NoiseBurst(0.0f, 0.004f, 0.28f, 0.6f, F::BandPass, 1800.0f * k, 700.0f * k, 0.3f));
            Bubbles(s, 0.02f, 0.3f, 10, 500.0f * k, 1300.0f * k, 0.03f, 0.07f, 0.35f);
            // The falling sine is the body of the hit: at k = 1 it drops from 260 to 140 Hz.
            s.AddTone(Swept(Pluck(W::Sine, 0.0f, 260.0f * k, 0.08f, 0.5f), 140.0f * k));
            break;
        case Target::Sand:
            s.AddTone(NoiseBurst(0.0f, 0.003f, 0.25f, 0.6f, F::LowPass, 3500.0f * k, 900.0f * k));
            // Sand is carried by many grains and few bubbles, 26 against 3, where the head has 10
            // bubbles and no grains.
            Grains(s, 0.0f, 0.22f, 26, 2500.0f, 0.25f);
            Bubbles(s, 0.03f, 0.2f, 3, 400.0f * k, 800.0f * k, 0.03f, 0.06f, 0.2f);
            s.AddTone(Swept(Pluck(W::Sine, 0.0f, 180.0f * k, 0.07f, 0.45f), 100.0f * k));
            break;
        case Target::Glass:
            s.AddTone(
                NoiseBurst(0.0f, 0.003f, 0.2f, 0.35f, F::BandPass, 3000.0f * k, 1500.0f * k, 0.3f));
            Bubbles(s, 0.01f, 0.3f, 14, 900.0f * k, 2200.0f * k, 0.02f, 0.05f, 0.3f);
            // At 2400 Hz the last partial lies at 2400 * 8.93 = 21432 Hz, still below half the 48
            // kHz rate. A base above about 2680 Hz would cross that limit.
            Ring(s, 0.0f, r.Range(1800.0f, 2400.0f), 0.35f, 0.22f, {1.0f, 2.76f, 5.4f, 8.93f});
            break;
        case Target::Boss:
            s.AddTone(
                NoiseBurst(0.0f, 0.006f, 0.4f, 0.7f, F::LowPass, 1400.0f * k, 300.0f * k, 0.2f));
            // The boss has the lowest body of the four, 140 falling to 60 Hz at k = 1, and the
            // longest noise burst.
            s.AddTone(Swept(Pluck(W::Sine, 0.0f, 140.0f * k, 0.16f, 0.7f), 60.0f * k));
            Bubbles(s, 0.03f, 0.4f, 8, 220.0f * k, 500.0f * k, 0.05f, 0.1f, 0.4f);
            break;
    }
    return s.ToClip(name);
}

constexpr float LoopLength = 1.6f;
constexpr float LoopCrossfade = 0.15f;
// Longer than the 0.02 s attack of NoiseBed, so the bed has reached its full level within the
// warm-up.
constexpr float LoopWarmUp = 0.1f;

AudioClipPtr Spray(Synthesizer& s, const std::string& name, Target target) {
    auto& r = s.Random();
    // The layers cover 0.1 + 1.6 + 0.15 = 1.85 s, more than the loop itself, since the crossfade
    // needs material beyond the loop length.
    const float total = LoopWarmUp + LoopLength + LoopCrossfade;
    const float k = r.Range(0.92f, 1.08f);
    // Turns a density into a count for the whole rendered length, rounding down: 18 per second
    // over 1.85 s gives 33 bubbles. Changing the loop length therefore keeps the density.
    auto per = [&](float perSecond) { return static_cast<int>(perSecond * total); };
    switch (target) {
        case Target::Head:
            s.AddTone(NoiseBed(0.0f, total, 0.5f, F::LowPass, 1400.0f * k, 0.3f));
            Bubbles(s, 0.0f, total, per(18.0f), 500.0f * k, 1400.0f * k, 0.03f, 0.07f, 0.3f);
            // The random gaps keep the plops from forming a beat. The step is at least 0.3 s, so
            // the loop ends after four to seven of them.
            for (float t = r.Range(0.0f, 0.2f); t < total; t += r.Range(0.3f, 0.5f))
                s.AddTone(Swept(Pluck(W::Sine, t, 200.0f * k, 0.06f, 0.25f), 350.0f * k));
            break;
        case Target::Sand:
            s.AddTone(NoiseBed(0.0f, total, 0.5f, F::LowPass, 3500.0f * k, 0.2f));
            Grains(s, 0.0f, total, per(90.0f), 3000.0f, 0.3f);
            break;
        case Target::Glass:
            s.AddTone(NoiseBed(0.0f, total, 0.35f, F::BandPass, 2600.0f * k, 0.3f));
            Bubbles(s, 0.0f, total, per(28.0f), 900.0f * k, 2600.0f * k, 0.02f, 0.05f, 0.3f);
            // Gives 4 pings, as 2.5 * 1.85 = 4.6 is rounded down.
            for (int i = 0; i < per(2.5f); ++i)
                s.AddTone(
                    Pluck(W::Sine, r.Range(0.0f, total), r.Range(2000.0f, 3200.0f), 0.12f, 0.08f));
            break;
        case Target::Boss:
            s.AddTone(NoiseBed(0.0f, total, 0.6f, F::LowPass, 900.0f * k, 0.3f));
            Bubbles(s, 0.0f, total, per(12.0f), 200.0f * k, 550.0f * k, 0.05f, 0.1f, 0.4f);
            break;
    }
    return s.ToLoopClip(name, LoopLength, LoopCrossfade);
}

// Fixes the target at compile time, so each kind becomes a function with the signature the table
// expects. The variation number goes unused: these variations differ only through their random
// seed.
template <Target T>
AudioClipPtr SplashOf(Synthesizer& s, const std::string& name, int) {
    return Splash(s, name, T);
}
template <Target T>
AudioClipPtr SprayOf(Synthesizer& s, const std::string& name, int) {
    return Spray(s, name, T);
}

// ---- voices ----------------------------------------------------------------------------

constexpr SynthVowel VowelA{730.0f, 1090.0f, 2440.0f};
constexpr SynthVowel VowelE{530.0f, 1840.0f, 2480.0f};
constexpr SynthVowel VowelI{270.0f, 2290.0f, 3010.0f};
constexpr SynthVowel VowelO{570.0f, 840.0f, 2410.0f};
constexpr SynthVowel VowelU{300.0f, 870.0f, 2240.0f};

// One speaker of Shout. The cord's pitch is derived from `pitch`, and the move between the two
// vowels makes the word.
struct Voice {
    float pitch;  // Hz
    float formantScale;
    SynthVowel from, to;
    bool aspirated;  // starts with an "h"
};

AudioClipPtr Shout(Synthesizer& s, const std::string& name, int v) {
    // "hey!" (man), "yeah!" (woman), "woo!" (child), "ho!" (deep).
    constexpr Voice voices[4] = {{125.0f, 1.0f, VowelE, VowelI, true},
                                 {230.0f, 1.15f, VowelI, VowelA, false},
                                 {310.0f, 1.28f, VowelU, VowelO, false},
                                 {92.0f, 0.92f, VowelO, VowelU, true}};
    const Voice& voice = voices[v % 4];
    auto& r = s.Random();
    // A small random shift keeps repeated shouts from the same speaker from sharing one exact
    // pitch.
    const float f0 = voice.pitch * r.Range(0.95f, 1.05f);
    const float length = r.Range(0.28f, 0.38f);
    SynthTone cord;
    cord.wave = W::Saw;
    // The pitch falls through the shout: at f0 = 125 Hz it goes from 143.75 to 100 Hz.
    cord.frequency = f0 * 1.15f;
    cord.frequencyEnd = f0 * 0.8f;
    cord.duration = length;
    cord.envelope = {voice.aspirated ? 0.05f : 0.03f, 0.08f, 0.8f, 0.12f};
    cord.vibratoRate = 5.5f;
    cord.vibratoDepth = 0.25f;
    cord.volume = 0.6f;
    // The cord waits 40 ms so that the breath burst added below is heard first, as the "h".
    if (voice.aspirated) cord.start = 0.04f;
    s.AddTone(cord);
    SynthTone breath = NoiseBed(0.0f, length, 0.08f, F::None, 0.0f);
    // Copied after the cord's envelope is complete, so the breath swells and fades in the same
    // shape as the voice.
    breath.envelope = cord.envelope;
    s.AddTone(breath);
    if (voice.aspirated) s.AddTone(NoiseBurst(0.0f, 0.01f, 0.06f, 0.5f, F::None, 0.0f));
    s.Formants(voice.from, voice.to, voice.formantScale);
    s.Filter(F::LowPass, 6000.0f, 0.0f, 0.0f);
    return s.ToClip(name);
}

AudioClipPtr Chew(Synthesizer& s, const std::string& name, int v) {
    auto& r = s.Random();
    // Even variations take two bites, odd ones three.
    const int bites = 2 + v % 2;
    const float k = r.Range(0.85f, 1.15f);
    float t = 0.0f;
    for (int b = 0; b < bites; ++b) {
        s.AddTone(
            NoiseBurst(t, 0.003f, 0.06f, 0.7f, F::LowPass, 2200.0f * k, 900.0f * k, 0.2f, 5000.0f));
        s.AddTone(Swept(Pluck(W::Sine, t, 170.0f * k, 0.05f, 0.5f), 90.0f * k));
        // The grains start within the first 50 ms of the bite, on top of its noise burst, and
        // their number changes from bite to bite.
        Grains(s, t, t + 0.05f, r.Int(4, 8), 2000.0f, 0.35f);
        // The gap is at least 0.13 s while a bite's noise lasts 0.063 s, so the bites stay
        // separate.
        t += r.Range(0.13f, 0.17f);
    }
    return s.ToClip(name);
}

// ---- events ----------------------------------------------------------------------------

AudioClipPtr EvolveGood(Synthesizer& s, const std::string& name, int v) {
    constexpr float roots[4] = {523.25f, 587.33f, 698.46f, 392.0f};
    constexpr float arpA[4] = {0.0f, 4.0f, 7.0f, 12.0f};
    constexpr float arpB[4] = {0.0f, 7.0f, 12.0f, 16.0f};
    const float root = roots[v % 4];
    // Odd variations use the wider arpeggio. Variation 1 starts at 587.33 Hz and climbs 0, 7, 12
    // and 16 semitones.
    const float* arp = v % 2 ? arpB : arpA;
    for (int i = 0; i < 4; ++i)
        ChipNote(s, 0.07f * static_cast<float>(i), Semitones(root, arp[i]), 0.18f, 0.45f);
    // Enters at 0.28 s, the next step of the 0.07 s grid after the four notes, and holds the
    // octave over the root.
    HeldNote(s, W::Sine, 0.28f, root * 2.0f, 0.25f, 0.4f);
    HeldNote(s, W::Triangle, 0.28f, root, 0.25f, 0.2f);
    auto& r = s.Random();
    // Six faint high plucks are scattered over the phrase and its held note as sparkle.
    for (int i = 0; i < 6; ++i)
        s.AddTone(Pluck(W::Sine, r.Range(0.1f, 0.6f), r.Range(2000.0f, 4500.0f), 0.08f, 0.08f));
    s.Echo(0.11f, 0.3f, 0.25f);
    return s.ToClip(name);
}

AudioClipPtr EvolveBad(Synthesizer& s, const std::string& name, int v) {
    constexpr float roots[4] = {392.0f, 349.23f, 440.0f, 329.63f};
    const float root = roots[v % 4];
    // Three notes for even variations, four for odd ones; the last is the long one, whatever the
    // count.
    const int notes = 3 + v % 2;
    for (int i = 0; i < notes; ++i) {
        const bool last = i == notes - 1;
        SynthTone t;
        t.wave = W::Saw;
        t.start = 0.16f * static_cast<float>(i);
        // Each note is a semitone below the one before. Variation 0 plays 392, 370 and 349.2 Hz,
        // and the last note then bends down to about 329.6 Hz.
        t.frequency = Semitones(root, -static_cast<float>(i));
        t.duration = last ? 0.4f : 0.12f;
        t.envelope = {0.02f, 0.05f, 0.8f, last ? 0.15f : 0.05f};
        t.volume = 0.4f;
        if (last) {
            t.vibratoRate = 5.0f;
            t.vibratoDepth = 0.5f;
            t.frequencyEnd = Semitones(t.frequency, -1.0f);
        }
        // The filter opens on the short notes and closes on the last, which gives the "wah" of a
        // sad horn.
        s.AddTone(LowPassed(t, last ? 1500.0f : 400.0f, last ? 300.0f : 1500.0f, 0.4f));
        // Copies the unfiltered tone, since LowPassed changed only its own copy. The triangle thus
        // keeps a steady body under the moving filter.
        SynthTone body = t;
        body.wave = W::Triangle;
        body.volume = 0.25f;
        s.AddTone(body);
    }
    return s.ToClip(name);
}

AudioClipPtr BoostGood(Synthesizer& s, const std::string& name, int v) {
    constexpr float roots[4] = {523.25f, 587.33f, 659.26f, 554.37f};
    const float root = roots[v % 4];
    SynthTone whoosh = NoiseBurst(0.0f, 0.05f, 0.1f, 0.5f, F::BandPass, 400.0f, 4000.0f, 0.5f);
    // Replaces the burst's own 0.15 s shape by a held one, so the whoosh lasts as long as the
    // rising tone below.
    whoosh.duration = 0.3f;
    whoosh.envelope = {0.05f, 0.1f, 0.7f, 0.1f};
    s.AddTone(whoosh);
    SynthTone rise;
    rise.wave = W::Triangle;
    rise.frequency = root * 0.5f;
    // Two octaves up from half the root: for 523.25 Hz from about 262 to 1046.5 Hz. The chip notes
    // at 0.3 s start on that top pitch.
    rise.frequencyEnd = root * 2.0f;
    rise.duration = 0.3f;
    rise.envelope = {0.02f, 0.1f, 0.8f, 0.05f};
    rise.volume = 0.35f;
    s.AddTone(rise);
    // Copying the rise keeps pitch, timing and envelope locked; only wave and volume differ.
    SynthTone bright = rise;
    bright.wave = W::Square;
    bright.volume = 0.12f;
    s.AddTone(LowPassed(bright, 3000.0f));
    ChipNote(s, 0.3f, root * 2.0f, 0.3f, 0.3f);
    // Four semitones above the other note, which makes a major third.
    ChipNote(s, 0.3f, Semitones(root * 2.0f, 4.0f), 0.3f, 0.25f);
    s.Echo(0.07f, 0.25f, 0.2f);
    return s.ToClip(name);
}

AudioClipPtr BoostBad(Synthesizer& s, const std::string& name, int v) {
    constexpr float scales[4] = {1.0f, 0.9f, 1.12f, 0.8f};
    // Each variation has its own base scale and a random shift of at most 3 percent, so the
    // variations stay apart: the closest pair, 1.0 and 0.9, cannot meet.
    const float k = scales[v % 4] * s.Random().Range(0.97f, 1.03f);
    SynthTone fall;
    fall.wave = W::Triangle;
    fall.frequency = 800.0f * k;
    fall.frequencyEnd = 200.0f * k;
    fall.duration = 0.35f;
    fall.envelope = {0.01f, 0.1f, 0.8f, 0.1f};
    fall.vibratoRate = 9.0f;
    fall.vibratoDepth = 0.8f;
    fall.volume = 0.5f;
    s.AddTone(fall);
    // Taken after the vibrato is set, so both layers wobble together and do not beat against each
    // other.
    SynthTone buzz = fall;
    buzz.wave = W::Square;
    buzz.duty = 0.3f;
    buzz.volume = 0.15f;
    s.AddTone(LowPassed(buzz, 1500.0f));
    // The noise band falls along with the pitch and lasts 0.36 s, about as long as the 0.35 s
    // tone.
    s.AddTone(NoiseBurst(0.0f, 0.01f, 0.35f, 0.25f, F::BandPass, 2500.0f, 400.0f, 0.3f));
    s.Filter(F::LowPass, 5000.0f, 0.0f, 0.0f);
    return s.ToClip(name);
}

AudioClipPtr Pursue(Synthesizer& s, const std::string& name, int v) {
    constexpr float scales[4] = {1.0f, 1.12f, 0.9f, 1.25f};
    const float k = scales[v % 4] * s.Random().Range(0.97f, 1.03f);
    // The pitch sweep is given 0.07 s of a 0.12 s decay, so the rise is over while the note can
    // still be heard.
    s.AddTone(Swept(Pluck(W::Sine, 0.0f, 300.0f * k, 0.12f, 0.6f), 900.0f * k, 0.07f));
    // The second, higher chirp starts at 0.06 s, before the first has faded, so the two join into
    // one upward call.
    s.AddTone(Swept(Pluck(W::Triangle, 0.06f, 600.0f * k, 0.1f, 0.35f), 1400.0f * k, 0.06f));
    s.AddTone(NoiseBurst(0.0f, 0.001f, 0.015f, 0.2f, F::LowPass, 3000.0f));
    return s.ToClip(name);
}

AudioClipPtr Die(Synthesizer& s, const std::string& name, int v) {
    constexpr float scales[4] = {1.0f, 0.9f, 1.1f, 0.8f};
    const float k = scales[v % 4] * s.Random().Range(0.97f, 1.03f);
    SynthTone fall;
    fall.wave = W::Square;
    fall.frequency = 520.0f * k;
    fall.frequencyEnd = 110.0f * k;
    // Longer than the 0.45 s duration, so the pitch is still falling when the tone lets go.
    fall.sweepTime = 0.5f;
    fall.duration = 0.45f;
    fall.envelope = {0.005f, 0.1f, 0.7f, 0.15f};
    fall.vibratoRate = 7.0f;
    fall.vibratoDepth = 0.6f;
    fall.volume = 0.4f;
    s.AddTone(LowPassed(fall, 1800.0f, 300.0f));
    // The same fall is used again as an unfiltered sine. The filter went onto the copy inside
    // LowPassed, so only the wave has to change.
    fall.wave = W::Sine;
    s.AddTone(fall);
    // The low thud lands at 0.45 s, where the fall's duration ends.
    s.AddTone(Swept(Pluck(W::Sine, 0.45f, 120.0f, 0.15f, 0.5f), 50.0f));
    return s.ToClip(name);
}

AudioClipPtr Hit(Synthesizer& s, const std::string& name, int) {
    const float k = s.Random().Range(0.85f, 1.15f);
    // The low body of the blow: at k = 1 it drops from 180 to 55 Hz within 0.1 s.
    s.AddTone(Swept(Pluck(W::Sine, 0.0f, 180.0f * k, 0.16f, 0.55f), 55.0f * k, 0.1f));
    // The knock above 300 Hz is what a phone speaker actually plays.
    s.AddTone(NoiseBurst(0.0f, 0.001f, 0.05f, 0.5f, F::LowPass, 3000.0f * k));
    // Starts at 420 * 0.85 = 357 Hz at the lowest k, so the knock begins above 300 Hz in every
    // variation.
    s.AddTone(Swept(Pluck(W::Triangle, 0.0f, 420.0f * k, 0.06f, 0.5f), 210.0f * k));
    s.AddTone(Swept(Pluck(W::Sine, 0.0f, 700.0f * k, 0.04f, 0.3f), 350.0f * k));
    return s.ToClip(name);
}

AudioClipPtr BladeHit(Synthesizer& s, const std::string& name, int v) {
    constexpr float bodies[4] = {760.0f, 850.0f, 700.0f, 930.0f};
    SynthTone swish = NoiseBurst(0.0f, 0.03f, 0.05f, 0.4f, F::BandPass, 1500.0f, 6000.0f, 0.5f);
    s.AddTone(swish);
    // The ring begins at 0.06 s, while the swish is fading after its 0.03 s attack, so the blade
    // is heard before it strikes. Its highest partial is about 930 * 1.02 * 5.27 = 5000 Hz, well
    // below the 9000 Hz low-pass.
    Ring(s, 0.06f, bodies[v % 4] * s.Random().Range(0.98f, 1.02f), 0.4f, 0.3f,
         {1.0f, 2.41f, 3.93f, 5.27f});
    s.AddTone(Swept(Pluck(W::Sine, 0.06f, 220.0f, 0.06f, 0.35f), 90.0f));
    s.Filter(F::LowPass, 9000.0f, 0.0f, 0.0f);
    return s.ToClip(name);
}

AudioClipPtr Victory(Synthesizer& s, const std::string& name, int v) {
    // One note of a phrase: its start in seconds and its distance from the root. A negative `at`
    // marks an unused slot, which lets four-note phrases share the five-slot table.
    struct Step {
        float at, semitones;
    };
    constexpr std::array<std::array<Step, 5>, 4> phrases{{
        {{{0.0f, 0.0f}, {0.12f, 4.0f}, {0.24f, 7.0f}, {0.36f, 12.0f}, {-1.0f, 0.0f}}},
        {{{0.0f, 7.0f}, {0.1f, 7.0f}, {0.2f, 7.0f}, {0.3f, 12.0f}, {-1.0f, 0.0f}}},
        {{{0.0f, 0.0f}, {0.1f, 4.0f}, {0.2f, 7.0f}, {0.3f, 9.0f}, {0.4f, 12.0f}}},
        {{{0.0f, 12.0f}, {0.1f, 7.0f}, {0.2f, 9.0f}, {0.3f, 16.0f}, {-1.0f, 0.0f}}},
    }};
    const float root = v % 2 ? 392.0f : 523.25f;
    const auto& phrase = phrases[static_cast<std::size_t>(v % 4)];
    // Finds the last used slot: 3 for the four-note phrases, 4 for the third. Every slot before it
    // is played, so unused slots may stand only at the end, and a phrase needs at least one note.
    std::size_t last = 0;
    for (std::size_t i = 0; i < phrase.size(); ++i)
        if (phrase[i].at >= 0.0f) last = i;
    for (std::size_t i = 0; i < last; ++i)
        ChipNote(s, phrase[i].at, Semitones(root, phrase[i].semitones), 0.15f, 0.4f);
    const float end = phrase[last].at;
    // The final note is left out of the loop above and held instead. In variation 0 it lies 12
    // semitones over 523.25 Hz, at 1046.5 Hz.
    const float top = Semitones(root, phrase[last].semitones);
    HeldNote(s, W::Sine, end, top, 0.5f, 0.45f);
    HeldNote(s, W::Square, end, top, 0.5f, 0.12f, 3500.0f);
    // Three triangles put a chord under the top note: the root, the fifth at 1.5 times it, and the
    // octave below.
    HeldNote(s, W::Triangle, end, root, 0.5f, 0.2f);
    HeldNote(s, W::Triangle, end, root * 1.5f, 0.5f, 0.15f);
    HeldNote(s, W::Triangle, end, root * 0.5f, 0.5f, 0.3f);
    s.Echo(0.12f, 0.3f, 0.2f);
    return s.ToClip(name);
}

AudioClipPtr ChestOpen(Synthesizer& s, const std::string& name, int v) {
    constexpr float roots[4] = {1046.5f, 1174.66f, 932.33f, 1318.51f};
    constexpr float steps[5] = {0.0f, 2.0f, 4.0f, 7.0f, 12.0f};
    SynthTone creak;
    creak.wave = W::Saw;
    creak.frequency = 90.0f;
    creak.frequencyEnd = 150.0f;
    creak.duration = 0.22f;
    creak.envelope = {0.02f, 0.05f, 0.8f, 0.05f};
    // A fast vibrato of a full semitone makes the low saw rattle like a stiff hinge.
    creak.vibratoRate = 14.0f;
    creak.vibratoDepth = 1.0f;
    creak.volume = 0.35f;
    s.AddTone(LowPassed(creak, 700.0f, 0.0f, 0.5f));
    const float root = roots[v % 4];
    // The notes start at 0.25 s, just after the 0.22 s creak, and follow every 45 ms, so the fifth
    // enters at 0.43 s. Each decays over 0.2 s and rings into the next ones.
    for (int i = 0; i < 5; ++i)
        ChipNote(s, 0.25f + 0.045f * static_cast<float>(i), Semitones(root, steps[i]), 0.2f, 0.3f);
    // Starts with the first note, so the lid seems to open onto the sparkle.
    SynthTone shimmer = NoiseBurst(0.25f, 0.02f, 0.3f, 0.05f, F::HighPass, 6000.0f);
    s.AddTone(shimmer);
    s.Echo(0.09f, 0.3f, 0.25f);
    return s.ToClip(name);
}

AudioClipPtr ObstacleHit(Synthesizer& s, const std::string& name, int v) {
    constexpr float scales[4] = {1.0f, 0.9f, 1.1f, 0.95f};
    const float k = scales[v % 4] * s.Random().Range(0.97f, 1.03f);
    // The deep body falls from 110 to 42 Hz at k = 1, lower and longer than that of Hit.
    s.AddTone(Swept(Pluck(W::Sine, 0.0f, 110.0f * k, 0.28f, 0.6f), 42.0f * k, 0.18f));
    s.AddTone(NoiseBurst(0.0f, 0.002f, 0.18f, 0.7f, F::LowPass, 2200.0f * k, 500.0f * k));
    // This layer and the next stay higher than the deep body, so the blow still has a knock where
    // low notes are weak.
    s.AddTone(Swept(Pluck(W::Triangle, 0.0f, 320.0f * k, 0.12f, 0.6f), 180.0f * k));
    s.AddTone(Swept(Pluck(W::Sine, 0.0f, 520.0f * k, 0.08f, 0.35f), 300.0f * k));
    return s.ToClip(name);
}

AudioClipPtr UiClick(Synthesizer& s, const std::string& name, int v) {
    constexpr float scales[4] = {1.0f, 1.06f, 0.94f, 1.12f};
    // Takes nothing from Random, so a variation's pitch is the same for every seed.
    const float k = scales[v % 4];
    SynthTone tick = Swept(Pluck(W::Sine, 0.0f, 1500.0f * k, 0.03f, 0.6f), 1000.0f * k, 0.02f);
    // Pluck has already set the duration to 0.032 s from its own 2 ms attack; shortening the
    // attack here sharpens the tick and leaves that duration as it was.
    tick.envelope.attack = 0.001f;
    s.AddTone(tick);
    s.AddTone(NoiseBurst(0.0f, 0.0005f, 0.004f, 0.15f, F::LowPass, 6000.0f));
    return s.ToClip(name);
}

}  // namespace

// ---- table -----------------------------------------------------------------------------

const std::vector<SoundRecipe>& SoundRecipes() {
    // Each row gives name, number of variations, loop flag and build function. The row order is
    // the order of SoundBank's Names and of making the clips, 88 in all. A name also feeds the
    // random seed, so renaming a sound changes its random details. The loop flag must agree with
    // the function: the Spray rows return loop clips, the others one-shots.
    static const std::vector<SoundRecipe> recipes = {
        {"coin", 4, false, Coin},
        {"splash_head", 4, false, SplashOf<Target::Head>},
        {"splash_sand", 4, false, SplashOf<Target::Sand>},
        {"splash_glass", 4, false, SplashOf<Target::Glass>},
        {"splash_boss", 4, false, SplashOf<Target::Boss>},
        {"spray_head", 3, true, SprayOf<Target::Head>},
        {"spray_sand", 3, true, SprayOf<Target::Sand>},
        {"spray_glass", 3, true, SprayOf<Target::Glass>},
        {"spray_boss", 3, true, SprayOf<Target::Boss>},
        {"shout", 4, false, Shout},
        {"chew", 4, false, Chew},
        {"evolve_good", 4, false, EvolveGood},
        {"evolve_bad", 4, false, EvolveBad},
        {"boost_good", 4, false, BoostGood},
        {"boost_bad", 4, false, BoostBad},
        {"pursue", 4, false, Pursue},
        {"die", 4, false, Die},
        {"hit", 4, false, Hit},
        {"blade_hit", 4, false, BladeHit},
        {"victory", 4, false, Victory},
        {"chest_open", 4, false, ChestOpen},
        {"obstacle_hit", 4, false, ObstacleHit},
        {"ui_click", 4, false, UiClick},
    };
    return recipes;
}

}  // namespace Engine
