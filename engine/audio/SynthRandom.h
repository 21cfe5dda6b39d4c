#pragma once
// SynthRandom: the synthesizer's own random numbers (xorshift64*, seeded through
// splitmix64). The sequence is fixed by this code alone, not by a standard library, so a
// seed gives the same sounds on every platform and compiler.

#include <cstdint>
#include <string_view>

namespace Engine {

class SynthRandom {
public:
    explicit SynthRandom(std::uint64_t seed) {
        // splitmix64 spreads small seeds; xorshift needs a non-zero state.
        std::uint64_t z = seed + 0x9E3779B97F4A7C15ull;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        _state = (z ^ (z >> 31)) | 1ull;
    }

    std::uint64_t NextBits() {
        _state ^= _state >> 12;
        _state ^= _state << 25;
        _state ^= _state >> 27;
        return _state * 0x2545F4914F6CDD1Dull;
    }
    // Uniform in [0, 1).
    float Value() { return static_cast<float>(NextBits() >> 40) * (1.0f / 16777216.0f); }
    // Uniform in [lo, hi).
    float Range(float lo, float hi) { return lo + (hi - lo) * Value(); }
    // Uniform integer in [lo, hi] (inclusive).
    int Int(int lo, int hi) {
        return lo + static_cast<int>(NextBits() % static_cast<std::uint64_t>(hi - lo + 1));
    }
    // Uniform in [-1, 1).
    float Signed() { return 2.0f * Value() - 1.0f; }

    // A seed derived from a base seed, a name and an index (FNV-1a), so each sound's
    // variations stay the same when other sounds are added or changed.
    static std::uint64_t Derive(std::uint64_t seed, std::string_view name, int index) {
        std::uint64_t h = 0xCBF29CE484222325ull ^ seed;
        for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
        h = (h ^ static_cast<std::uint64_t>(index)) * 0x100000001B3ull;
        return h;
    }

private:
    std::uint64_t _state;
};

}  // namespace Engine
