/*
 * Builds successively halved copies of an RGBA8 image, each filtered from the one before it.
 * BuildMipChain() checks the input and loops until both sides are 1, and Half() makes one level.
 * Half() sends images with two even sides to an integer 2 x 2 filter; the others go through
 * per-axis lists of covered texels, whose shares multiply to give each texel's weight. Both paths
 * weight colour by alpha and fall back to the plain mean where all covered texels are clear.
 */
#include "engine/render/MipChain.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>

namespace Engine {

namespace {

struct Tap {
    int texel = 0;
    float share = 0.0f;  // how much of the texel is covered, 0..1
};

// The texels of the bigger side that one texel of the smaller side covers. A smaller texel i
// spans [i * from / to, (i + 1) * from / to) of the bigger side: at most three texels, as the
// smaller side is half the bigger one, rounded down.
struct Footprint {
    std::array<Tap, 3> taps;
    int count = 0;
};

// Computes the coverage along one axis. Going from 5 to 2, texel 0 spans 0 to 5 in half-texel
// units and takes texels 0 and 1 whole and half of texel 2; texel 1 takes the other half of texel
// 2, then 3 and 4 whole. A side of 1 that stays 1 gives a single whole tap.
std::vector<Footprint> Footprints(int from, int to) {
    std::vector<Footprint> out(static_cast<std::size_t>(to));
    for (int i = 0; i < to; ++i) {
        // In units of 1 / to, so that every bound is a whole number.
        const long begin = static_cast<long>(i) * from, end = static_cast<long>(i + 1) * from;
        Footprint& f = out[static_cast<std::size_t>(i)];
        // The count test keeps writes inside the three-element array.
        for (long texel = begin / to; texel * to < end && f.count < 3; ++texel) {
            const long low = std::max(begin, texel * to), high = std::min(end, (texel + 1) * to);
            f.taps[static_cast<std::size_t>(f.count++)] = {
                static_cast<int>(texel), static_cast<float>(high - low) / static_cast<float>(to)};
        }
    }
    return out;
}

// Rounds to the nearest whole number before clamping, so small float errors cannot wrap around in
// the byte.
std::uint8_t Byte(float value) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

// Even sides, the common case (power-of-two atlases): every texel is a 2 x 2 block, summed in
// whole numbers; the same result as the general filter below, in a fraction of its time.
void HalveEven(int width, std::span<const std::uint8_t> rgba, MipLevel& out) {
    // Both sides must be even here, because two full rows and columns are read for each output
    // texel. Half() checks that before calling.
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::uint8_t* to = out.pixels.data();
    for (int y = 0; y < out.height; ++y) {
        const std::uint8_t* upper = rgba.data() + static_cast<std::size_t>(2 * y) * row;
        const std::uint8_t* lower = upper + row;
        for (int x = 0; x < out.width; ++x, upper += 8, lower += 8, to += 4) {
            const std::uint8_t* p[4] = {upper, upper + 4, lower, lower + 4};
            unsigned coverage = 0;
            unsigned weighted[3] = {0, 0, 0}, plain[3] = {0, 0, 0};
            for (const std::uint8_t* t : p) {
                coverage += t[3];
                for (int k = 0; k < 3; ++k) {
                    weighted[k] += static_cast<unsigned>(t[3]) * t[k];
                    plain[k] += t[k];
                }
            }
            for (int k = 0; k < 3; ++k) {
                // Adding half the divisor makes the integer division round to nearest. One opaque
                // texel with red 255 beside three clear black ones gives (65025 + 127) / 255 =
                // 255, so red stays full, while alpha becomes (255 + 2) / 4 = 64.
                to[k] = static_cast<std::uint8_t>(
                    coverage > 0 ? (weighted[k] + coverage / 2) / coverage : (plain[k] + 2) / 4);
            }
            to[3] = static_cast<std::uint8_t>((coverage + 2) / 4);
        }
    }
}

MipLevel Half(int width, int height, std::span<const std::uint8_t> rgba) {
    MipLevel out;
    out.width = std::max(width / 2, 1);
    out.height = std::max(height / 2, 1);
    out.pixels.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) *
                      4);
    // A side of 1 is odd, so strips such as 4 x 1 take the general path, and the 2 x 2 filter
    // never reads a second row that does not exist.
    if (width % 2 == 0 && height % 2 == 0) {
        HalveEven(width, rgba, out);
        return out;
    }
    const std::vector<Footprint> across = Footprints(width, out.width);
    const std::vector<Footprint> down = Footprints(height, out.height);
    std::uint8_t* to = out.pixels.data();
    for (int y = 0; y < out.height; ++y) {
        const Footprint& rows = down[static_cast<std::size_t>(y)];
        for (int x = 0; x < out.width; ++x) {
            const Footprint& columns = across[static_cast<std::size_t>(x)];
            // The area is the sum of all shares, such as 2.5 * 2.5 = 6.25 when 5 x 5 becomes 2 x
            // 2. Alpha divides by it, while colour divides by the alpha-weighted coverage.
            float area = 0.0f, coverage = 0.0f;
            std::array<float, 3> weighted{}, plain{};
            for (int r = 0; r < rows.count; ++r) {
                const Tap& row = rows.taps[static_cast<std::size_t>(r)];
                const std::uint8_t* line = rgba.data() + static_cast<std::size_t>(row.texel) *
                                                             static_cast<std::size_t>(width) * 4;
                for (int c = 0; c < columns.count; ++c) {
                    const Tap& column = columns.taps[static_cast<std::size_t>(c)];
                    const std::uint8_t* p = line + static_cast<std::size_t>(column.texel) * 4;
                    const float share = row.share * column.share;
                    const float alpha = share * static_cast<float>(p[3]);
                    for (std::size_t k = 0; k < 3; ++k) {
                        weighted[k] += alpha * static_cast<float>(p[k]);
                        plain[k] += share * static_cast<float>(p[k]);
                    }
                    coverage += alpha;
                    area += share;
                }
            }
            for (std::size_t k = 0; k < 3; ++k) {
                to[k] = Byte(coverage > 0.0f ? weighted[k] / coverage : plain[k] / area);
            }
            to[3] = Byte(coverage / area);
            to += 4;
        }
    }
    return out;
}

}  // namespace

std::vector<MipLevel> BuildMipChain(int width, int height, std::span<const std::uint8_t> rgba) {
    std::vector<MipLevel> chain;
    // A size that is not positive, or too few bytes for it, gives an empty chain, the same result
    // as a 1 x 1 image. Surplus bytes are ignored.
    if (width <= 0 || height <= 0 ||
        rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        return chain;
    }
    // An upper bound on the level count that spares regrowth: a longest side of 8 reserves 4
    // places for 3 levels.
    chain.reserve(
        static_cast<std::size_t>(std::bit_width(static_cast<unsigned>(std::max(width, height)))));
    int w = width, h = height;
    std::span<const std::uint8_t> above = rgba;
    // Runs until both sides are 1, so an 8 x 2 image goes on through 4 x 1 and 2 x 1 to 1 x 1.
    while (w > 1 || h > 1) {
        chain.push_back(Half(w, h, above));
        w = chain.back().width;
        h = chain.back().height;
        // The next level reads the pixels of the one just stored. Half() has finished reading
        // before its result is pushed, so the view is not used while the chain changes.
        above = chain.back().pixels;
    }
    return chain;
}

}  // namespace Engine
