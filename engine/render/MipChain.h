#pragma once
// MipChain: the smaller copies of an RGBA8 image that a texture is sampled from when it is drawn
// smaller than its size, made on the CPU so that they can be made on whatever thread makes the
// image (a start-up worker) and the renderer has only to upload them.
//
// Contract:
// - Level 1 is half the image's size, each next level half the one before (sizes round down and
//   stay at least 1), down to 1 x 1; an image of 1 x 1 has no levels.
// - Each texel is the mean of the texels it covers in the level before, weighted by how much of
//   each it covers: on an even side two texels whole, on an odd side a share of a third as well,
//   so no texel of the bigger level is left out or counted twice.
// - Alpha is the plain mean. Colour is weighted by alpha, so the colour of a clear texel (black, or
//   whatever it was painted) does not darken or tint the edge of a shape; where every covered
//   texel is clear the colour is their plain mean.
// - Rows keep the image's order; values are rounded to the nearest.

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

struct MipLevel {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4
};

// Levels 1.. of the `width` x `height` image in `rgba` (width * height * 4 bytes).
std::vector<MipLevel> BuildMipChain(int width, int height, std::span<const std::uint8_t> rgba);

}  // namespace Engine
