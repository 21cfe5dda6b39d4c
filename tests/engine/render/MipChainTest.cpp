// The CPU mip chain: the size of every level, what a texel of a level is made of (on even and odd
// sides, with and without alpha), and that the chain of a texture goes stale when its pixels
// change.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/MipChain.h"
#include "engine/render/Texture.h"

using namespace Engine;

namespace {

using Rgba = glm::u8vec4;

std::vector<std::uint8_t> Bytes(const std::vector<Rgba>& texels) {
    std::vector<std::uint8_t> out;
    for (const Rgba& t : texels) out.insert(out.end(), {t.r, t.g, t.b, t.a});
    return out;
}

Rgba TexelOf(const MipLevel& level, int x, int y) {
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(level.width) +
                           static_cast<std::size_t>(x)) *
                          4;
    return {level.pixels[i], level.pixels[i + 1], level.pixels[i + 2], level.pixels[i + 3]};
}

std::string Describe(const Rgba& t) {
    return std::to_string(t.r) + "," + std::to_string(t.g) + "," + std::to_string(t.b) + "," +
           std::to_string(t.a);
}

struct SizeCase {
    const char* name;
    int width, height;
    std::vector<glm::ivec2> levels;
};

void PrintTo(const SizeCase& c, std::ostream* os) {
    *os << c.name;
}

class MipChainSizes : public ::testing::TestWithParam<SizeCase> {};

TEST_P(MipChainSizes, EachLevelHalvesTheOneBeforeRoundingDownToOneTexel) {
    const SizeCase& c = GetParam();
    const std::vector<std::uint8_t> image(
        static_cast<std::size_t>(c.width) * static_cast<std::size_t>(c.height) * 4, 200);
    const std::vector<MipLevel> chain = BuildMipChain(c.width, c.height, image);
    ASSERT_EQ(chain.size(), c.levels.size());
    for (std::size_t i = 0; i < chain.size(); ++i) {
        EXPECT_EQ(glm::ivec2(chain[i].width, chain[i].height), c.levels[i]) << "level " << i + 1;
        EXPECT_EQ(chain[i].pixels.size(),
                  static_cast<std::size_t>(chain[i].width * chain[i].height * 4))
            << "level " << i + 1;
    }
}

const SizeCase kSizes[] = {
    {"Square", 8, 8, {{4, 4}, {2, 2}, {1, 1}}},
    {"WideUntilOneRowIsLeft", 16, 6, {{8, 3}, {4, 1}, {2, 1}, {1, 1}}},
    {"Tall", 1, 8, {{1, 4}, {1, 2}, {1, 1}}},
    {"OddBothWays", 5, 3, {{2, 1}, {1, 1}}},
    {"OddWide", 7, 1, {{3, 1}, {1, 1}}},
    {"SingleTexel", 1, 1, {}},
};

INSTANTIATE_TEST_SUITE_P(Sizes, MipChainSizes, ::testing::ValuesIn(kSizes),
                         [](const ::testing::TestParamInfo<SizeCase>& p) {
                             return std::string(p.param.name);
                         });

// Images that are one texel after one level: 2 x 2 blocks (the even sides' whole-number path)
// and 3 x 1 rows (the general path of odd sides), which must agree on alpha.
struct BlockCase {
    const char* name;
    int width, height;
    std::vector<Rgba> texels;  // rows from the top
    Rgba expected;
};

void PrintTo(const BlockCase& c, std::ostream* os) {
    *os << c.name;
}

class MipChainBlocks : public ::testing::TestWithParam<BlockCase> {};

TEST_P(MipChainBlocks, TheTexelsMakeOneTexelOfTheNextLevel) {
    const BlockCase& c = GetParam();
    const std::vector<MipLevel> chain = BuildMipChain(c.width, c.height, Bytes(c.texels));
    ASSERT_EQ(chain.size(), 1u);
    const Rgba got = TexelOf(chain[0], 0, 0);
    EXPECT_EQ(got, c.expected) << "got " << Describe(got) << ", wanted " << Describe(c.expected);
}

const BlockCase kBlocks[] = {
    // Opaque texels: the plain mean, halves rounded up (10+20+30+41 = 101 -> 25.25).
    {"OpaqueMean",
     2,
     2,
     {{10, 0, 1, 255}, {20, 100, 0, 255}, {30, 0, 0, 255}, {41, 100, 1, 255}},
     {25, 50, 1, 255}},
    // One opaque red texel among clear black ones: a quarter of the cover, and red, not a red
    // darkened by the black around it.
    {"ClearBlackDoesNotDarkenTheEdge",
     2,
     2,
     {{255, 0, 0, 255}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
     {255, 0, 0, 64}},
    // Partly covered texels weigh their colours by their cover: 200 red and 50 blue.
    {"ColourWeighedByAlpha",
     2,
     2,
     {{255, 0, 0, 200}, {0, 0, 255, 50}, {0, 0, 0, 0}, {0, 0, 0, 0}},
     {204, 0, 51, 63}},
    // All clear: the colour painted under the clear texels is kept, as their mean, so the next
    // level still has it for the edges it meets.
    {"AllClearKeepTheirMeanColour",
     2,
     2,
     {{200, 40, 0, 0}, {100, 40, 0, 0}, {200, 40, 0, 0}, {100, 40, 0, 0}},
     {150, 40, 0, 0}},
    {"OddSideOpaqueMean",
     3,
     1,
     {{10, 0, 0, 255}, {20, 0, 0, 255}, {31, 0, 0, 255}},
     {20, 0, 0, 255}},
    {"OddSideClearBlackDoesNotDarkenTheEdge",
     3,
     1,
     {{255, 0, 0, 255}, {0, 0, 0, 0}, {0, 0, 0, 0}},
     {255, 0, 0, 85}},
    {"OddSideAllClearKeepTheirMeanColour",
     3,
     1,
     {{200, 40, 0, 0}, {100, 40, 0, 0}, {0, 40, 0, 0}},
     {100, 40, 0, 0}},
};

INSTANTIATE_TEST_SUITE_P(Blocks, MipChainBlocks, ::testing::ValuesIn(kBlocks),
                         [](const ::testing::TestParamInfo<BlockCase>& p) {
                             return std::string(p.param.name);
                         });

TEST(MipChain, AnOddSideSharesItsMiddleTexelBetweenItsNeighbours) {
    // 5 x 1 -> 2 x 1: each texel covers two and a half source texels, the middle one halved
    // between them; 0 10 20 30 40 gives (0 + 10 + 10) / 2.5 and (10 + 30 + 40) / 2.5.
    std::vector<Rgba> row;
    for (std::uint8_t v : {0, 10, 20, 30, 40}) row.push_back({v, v, v, 255});
    const std::vector<MipLevel> chain = BuildMipChain(5, 1, Bytes(row));
    ASSERT_EQ(chain.size(), 2u);
    EXPECT_EQ(TexelOf(chain[0], 0, 0), Rgba(8, 8, 8, 255));
    EXPECT_EQ(TexelOf(chain[0], 1, 0), Rgba(32, 32, 32, 255));
    EXPECT_EQ(TexelOf(chain[1], 0, 0), Rgba(20, 20, 20, 255));
}

TEST(MipChain, TheLastLevelIsTheMeanOfTheWholeImageWhateverItsSize) {
    // Every texel counts, once: a filter that drops the odd last row or column, or counts a
    // texel twice, moves the mean of a ramp.
    for (const glm::ivec2 size : {glm::ivec2(16, 16), glm::ivec2(13, 7), glm::ivec2(9, 1)}) {
        std::vector<Rgba> image;
        double sum = 0.0;
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                const auto v = static_cast<std::uint8_t>((x * 37 + y * 91) % 256);
                image.push_back({v, 255, 0, 255});
                sum += v;
            }
        }
        const std::vector<MipLevel> chain = BuildMipChain(size.x, size.y, Bytes(image));
        ASSERT_FALSE(chain.empty());
        const double mean = sum / static_cast<double>(size.x * size.y);
        // Each level rounds once: at most half a step per level.
        EXPECT_NEAR(TexelOf(chain.back(), 0, 0).r, mean, 0.5 * static_cast<double>(chain.size()))
            << size.x << " x " << size.y;
    }
}

TEST(MipChain, RowsKeepTheirOrder) {
    // 2 x 4: red on top, blue below; the 1 x 2 level keeps red above blue.
    const std::vector<Rgba> image{{255, 0, 0, 255}, {255, 0, 0, 255}, {255, 0, 0, 255},
                                  {255, 0, 0, 255}, {0, 0, 255, 255}, {0, 0, 255, 255},
                                  {0, 0, 255, 255}, {0, 0, 255, 255}};
    const std::vector<MipLevel> chain = BuildMipChain(2, 4, Bytes(image));
    ASSERT_EQ(chain.size(), 2u);
    EXPECT_EQ(TexelOf(chain[0], 0, 0), Rgba(255, 0, 0, 255));
    EXPECT_EQ(TexelOf(chain[0], 0, 1), Rgba(0, 0, 255, 255));
}

TEST(MipChain, ATooShortImageHasNoLevels) {
    const std::vector<std::uint8_t> shortImage(4 * 4 * 4 - 1, 0);
    EXPECT_TRUE(BuildMipChain(4, 4, shortImage).empty());
}

TEST(TextureMips, TheChainMadeBesideThePixelsGoesStaleWhenThePixelsChange) {
    Texture texture(4, 4, std::vector<std::uint8_t>(4 * 4 * 4, 90));
    EXPECT_EQ(texture.Mips(), nullptr);
    texture.BuildMips();
    ASSERT_NE(texture.Mips(), nullptr);
    ASSERT_EQ(texture.Mips()->size(), 2u);
    EXPECT_EQ(TexelOf(texture.Mips()->back(), 0, 0), Rgba(90, 90, 90, 90));
    texture.MutablePixels().assign(texture.Pixels().size(), 10);
    texture.MarkChanged();
    EXPECT_EQ(texture.Mips(), nullptr);
}

}  // namespace
