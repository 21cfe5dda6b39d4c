// DrawBatching without GL: which submits share a draw, what each carries into it, and that
// merging never reorders what overlaps.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/DrawBatching.h"
#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture.h"

using namespace Engine;

namespace {

// One change to a material, and whether the changed material may still share a draw with the
// unchanged one.
struct KeyCase {
    std::string name;
    std::function<void(Material&)> change;
    bool sameDraw;
};
// GoogleTest finds this overload by argument type and prints the case's name for the parameter,
// since a std::function has no readable form.
void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

class DrawKeyTest : public ::testing::TestWithParam<KeyCase> {};

// Clones a base material, applies the case's change to the clone and compares the two keys. The
// mesh and the blend shape flag are the same on both sides, so only the change can split them.
TEST_P(DrawKeyTest, OnlyStateSplitsADraw) {
    static const Mesh quad = Primitives::Quad();
    Material base("lit");
    base.SetColor("_BaseColor", {1, 0, 0, 1});
    Material changed = *base.Clone();
    GetParam().change(changed);
    EXPECT_EQ(KeyOf(quad, base, false) == KeyOf(quad, changed, false), GetParam().sameDraw);
}

std::shared_ptr<Texture> SomeTexture() {
    static const auto texture = Texture::SolidColor({1, 1, 1, 1});
    return texture;
}

// The first three cases change values that travel with each instance, so the key must ignore them.
// The other four change what is fixed for a whole draw: texture, blending, culling or shader. Each
// name becomes part of a test name, so it must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Materials, DrawKeyTest,
    ::testing::Values(KeyCase{"Colour",
                              [](Material& m) {
                                  m.SetColor("_BaseColor", {0, 1, 0, 1});
                              },
                              true},
                      KeyCase{"Flash",
                              [](Material& m) {
                                  m.SetColor("_BlinkColor", {1, 1, 0, 1});
                                  m.SetFloat("_BlinkFactor", 0.7f);
                              },
                              true},
                      KeyCase{"OffsetAndRim",
                              [](Material& m) {
                                  m.SetVector("_Offset", {0.1f, 0, 0, 0.05f});
                                  m.SetColor("_RimColor", {1, 0, 0, 1});
                              },
                              true},
                      KeyCase{"Texture",
                              [](Material& m) { m.SetTexture("_BaseMap", SomeTexture()); }, false},
                      KeyCase{"Blend", [](Material& m) { m.SetBlend(BlendMode::Alpha); }, false},
                      KeyCase{"DoubleSided", [](Material& m) { m.SetDoubleSided(true); }, false},
                      KeyCase{"Shader", [](Material& m) { m.SetShader("unlit"); }, false}),
    [](const ::testing::TestParamInfo<KeyCase>& c) { return c.param.name; });

TEST(DrawKey, MeshesAndBlendShapesSplitADraw) {
    const Mesh a = Primitives::Quad(), b = Primitives::Quad();
    const Material m("lit");
    // Both quads have the same shape but are separate Mesh objects, and the key goes by the
    // object, not by its contents.
    EXPECT_FALSE(KeyOf(a, m, false) == KeyOf(b, m, false));
    EXPECT_FALSE(KeyOf(a, m, false) == KeyOf(a, m, true));
}

TEST(DrawKey, ParticlesShareByTextureAndBlendAlone) {
    Material red("particles"), green("particles");
    red.SetColor("_BaseColor", {1, 0, 0, 1});
    green.SetColor("_BaseColor", {0, 1, 0, 1});
    green.SetBlend(BlendMode::Alpha);  // opaque particles draw as alpha too
    EXPECT_TRUE(ParticleKeyOf(red) == ParticleKeyOf(green));
    // The colour left out of the key must reach the particles another way, as a tint read from the
    // material.
    EXPECT_EQ(ParticleTint(green), glm::vec4(0, 1, 0, 1));
    green.SetBlend(BlendMode::Additive);
    EXPECT_FALSE(ParticleKeyOf(red) == ParticleKeyOf(green));
}

// Instances of different shaders share one layout, so a slot's meaning depends on the shader:
// params.y is the rim power for lit, _Factor for liquid and _Softness for blobshadow. Values the
// material doesn't set must come out as that shader's defaults.
TEST(PackInstance, EachShaderFindsItsValuesOrItsDefaults) {
    const glm::mat4 model = glm::translate(glm::mat4(1.0f), {1, 2, 3});
    Material lit("lit");
    lit.SetColor("_BlinkColor", {0, 0, 1, 1});
    lit.SetFloat("_BlinkFactor", 0.25f);
    lit.SetVector("_Offset", {0.5f, 0, 0, 0.1f});
    const InstanceData l = PackInstance(lit, model);
    EXPECT_EQ(l.model, model);
    EXPECT_EQ(l.baseColor, glm::vec4(1.0f));
    EXPECT_EQ(l.blinkColor, glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(l.params.x, 0.25f);
    EXPECT_EQ(l.params.y, 3.0f) << "rim power default";
    EXPECT_EQ(l.offset, glm::vec4(0.5f, 0, 0, 0.1f));
    EXPECT_EQ(l.extra, glm::vec4(1, 1, 1, 0.22f)) << "rim colour default";

    Material liquid("liquid");
    liquid.SetFloat("_Factor", 0.8f);
    // Only x and z are packed; the 9.0 in y and w would show up in params if the wrong components
    // were taken.
    liquid.SetVector("_Wobble", {0.1f, 9.0f, 0.3f, 9.0f});
    liquid.SetColor("_SurfaceColor", {0, 1, 1, 1});
    const InstanceData q = PackInstance(liquid, model);
    EXPECT_EQ(q.params, glm::vec4(0.0f, 0.8f, 0.1f, 0.3f));
    EXPECT_EQ(q.extra, glm::vec4(0, 1, 1, 1));

    Material shadow("blobshadow");
    shadow.SetFloat("_Softness", 0.9f);
    const InstanceData b = PackInstance(shadow, model);
    EXPECT_EQ(b.params.y, 0.9f);
    EXPECT_EQ(b.baseColor, glm::vec4(0.05f, 0.08f, 0.2f, 0.35f)) << "shadow colour default";
}

TEST(OpaqueOrder, EqualKeysBecomeOneRunInSubmissionOrder) {
    const Mesh a = Primitives::Quad(), b = Primitives::Box();
    const Material m("lit");
    const DrawKey ka = KeyOf(a, m, false), kb = KeyOf(b, m, false);
    // Submits 0, 2, 3 and 5 have key ka, and 1 and 4 have kb. Either key may come first in the
    // order, so the checks below don't depend on which does.
    const std::vector<DrawKey> keys = {ka, kb, ka, ka, kb, ka};
    const std::vector<std::uint32_t> order = OpaqueOrder(keys);
    std::vector<DrawKey> sorted;
    // The order holds indices into keys, so the keys are laid out in that order before Runs cuts
    // them into stretches of equal keys.
    for (std::uint32_t i : order) sorted.push_back(keys[i]);
    const std::vector<KeyRun> runs = Runs(sorted);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].Count() + runs[1].Count(), 6u);
    // Within a key the submits keep their order.
    for (const KeyRun& run : runs) {
        // Starts one past the run's beginning so that order[k - 1] stays inside the same run; end
        // is exclusive.
        for (std::uint32_t k = run.begin + 1; k < run.end; ++k) EXPECT_LT(order[k - 1], order[k]);
    }
    const std::vector<DrawKey> same(50, ka);
    EXPECT_EQ(Runs(same).size(), 1u) << "fifty identical submits, one draw";
}

// A strip of fixed height, so overlap between two of them depends on x alone.
ScreenRect Rect(float x0, float x1) {
    return {{x0, -0.1f}, {x1, 0.1f}};
}

TEST(GroupTransparent, ASubmitPassesOnlyWhatItDoesNotCover) {
    const Mesh a = Primitives::Quad(), b = Primitives::Quad();
    Material m("unlit");
    m.SetBlend(BlendMode::Alpha);
    const DrawKey ka = KeyOf(a, m, false), kb = KeyOf(b, m, false);
    // A, B, A: the second A clears B and joins the first; then it covers B and cannot.
    const std::vector<DrawKey> keys = {ka, kb, ka};
    const auto clear = GroupTransparent(
        keys, std::vector{Rect(-0.9f, -0.5f), Rect(-0.2f, 0.2f), Rect(0.5f, 0.9f)});
    // Groups come in draw order and their items are submit indices. Submit 2 starts at 0.5, clear
    // of B's end at 0.2, so drawing it before B changes no pixel.
    ASSERT_EQ(clear.size(), 2u);
    EXPECT_EQ(clear[0].items, (std::vector<std::uint32_t>{0, 2}));
    EXPECT_EQ(clear[1].items, (std::vector<std::uint32_t>{1}));
    const auto covering = GroupTransparent(
        keys, std::vector{Rect(-0.9f, -0.5f), Rect(-0.2f, 0.2f), Rect(0.1f, 0.9f)});
    // Now submit 2 starts at 0.1, inside B's -0.2 to 0.2. Joining the first group would put it
    // under B, so it needs a third draw despite its matching key.
    ASSERT_EQ(covering.size(), 3u);
    EXPECT_EQ(covering[2].items, (std::vector<std::uint32_t>{2}));
    // A, B, A, B with the last B over the first A only: it joins B's draw (drawn after the
    // first A anyway) but never moves before that A's draw.
    const std::vector<DrawKey> four = {ka, kb, ka, kb};
    const auto joined = GroupTransparent(four, std::vector{Rect(-0.9f, -0.5f), Rect(-0.2f, 0.2f),
                                                           Rect(0.5f, 0.9f), Rect(-0.8f, -0.6f)});
    ASSERT_EQ(joined.size(), 2u);
    EXPECT_EQ(joined[1].items, (std::vector<std::uint32_t>{1, 3}));
}

TEST(ProjectBounds, BoxesBehindTheEyeCoverTheWholeScreen) {
    const glm::mat4 clip = glm::perspective(glm::radians(60.0f), 1.0f, 0.1f, 100.0f);
    // The nearest face is 9 in front of the eye, so the box reaches about 1 / (9 * tan(30)) = 0.19
    // from the centre.
    const ScreenRect ahead = ProjectBounds(Bounds::FromMinMax({-1, -1, -11}, {1, 1, -9}), clip);
    EXPECT_GT(ahead.min.x, -0.5f);
    EXPECT_LT(ahead.max.x, 0.5f);
    // This box runs from behind the eye to in front of it. Dividing by a w that is zero or
    // negative gives no usable corner, so the full -1 to 1 range stands in as the cautious answer.
    const ScreenRect across = ProjectBounds(Bounds::FromMinMax({-1, -1, -5}, {1, 1, 5}), clip);
    EXPECT_EQ(across.min, glm::vec2(-1.0f));
    EXPECT_EQ(across.max, glm::vec2(1.0f));
}

TEST(CoverOf, MovedVerticesCoverTheWholeScreen) {
    const Mesh quad = Primitives::Quad();
    const glm::mat4 clip = glm::scale(glm::mat4(1.0f), glm::vec3(0.1f));
    Material plain("unlit"), puffed("unlit");
    // An offset in the material, like the blend shape flag below, moves vertices away from the
    // mesh's own bounds, so those bounds no longer tell what is covered. A full-screen rectangle
    // overlaps everything on screen, which keeps such a submit from being moved past another.
    puffed.SetVector("_Offset", {0, 0, 0, 0.2f});
    const ScreenRect small = CoverOf(quad, plain, clip, false);
    EXPECT_LT(small.max.x - small.min.x, 0.2f);
    for (const ScreenRect& whole :
         {CoverOf(quad, puffed, clip, false), CoverOf(quad, plain, clip, true)}) {
        EXPECT_EQ(whole.min, glm::vec2(-1.0f));
        EXPECT_EQ(whole.max, glm::vec2(1.0f));
    }
}

ScreenRect Pixels(float x0, float y0, float x1, float y1) {
    return {{x0, y0}, {x1, y1}};
}

TEST(UiBatcher, QuadsJoinTheirTexturesDrawOnlyPastWhatTheyDoNotCover) {
    // The two textures look the same but are separate objects, and batches are told apart by the
    // pointer.
    const auto atlas = Texture::SolidColor({1, 1, 1, 1});
    const auto font = Texture::SolidColor({1, 1, 1, 1});
    const Texture* a = atlas.get();
    const Texture* f = font.get();
    UiBatcher batcher;
    // Two buttons side by side, each a plate, a plain badge and a label over the plate: the
    // second button's plate passes the first label, its label joins the first label.
    batcher.Add(a, Pixels(0, 0, 100, 40));
    batcher.Add(nullptr, Pixels(80, 30, 100, 40));
    batcher.Add(f, Pixels(10, 10, 90, 30));
    // This plate starts at x = 120 and the first label ends at 90, so it can go back to batch 0
    // and still be drawn before its own label, which joins batch 1.
    batcher.Add(a, Pixels(120, 0, 220, 40));
    batcher.Add(f, Pixels(130, 10, 210, 30));
    ASSERT_EQ(batcher.Batches().size(), 2u);
    EXPECT_EQ(batcher.Batches()[0].texture, a);
    EXPECT_EQ(batcher.Batches()[0].quads, (std::vector<std::uint32_t>{0, 1, 3}));
    EXPECT_EQ(batcher.Batches()[1].texture, f);
    EXPECT_EQ(batcher.Batches()[1].quads, (std::vector<std::uint32_t>{2, 4}));
    // A plate over the first label cannot pass it; a plain quad never moves back at all.
    batcher.Add(a, Pixels(50, 20, 60, 25));
    batcher.Add(nullptr, Pixels(300, 0, 310, 10));
    ASSERT_EQ(batcher.Batches().size(), 3u);
    EXPECT_EQ(batcher.Batches()[2].quads, (std::vector<std::uint32_t>{5, 6}));
    // Plain quads first: the draw takes the texture of the first textured quad to join it.
    batcher.Clear();
    batcher.Add(nullptr, Pixels(0, 0, 10, 10));
    batcher.Add(f, Pixels(0, 0, 10, 10));
    // Batch 0 took the font's texture from quad 1, so this quad needs a batch of its own even
    // though it overlaps nothing.
    batcher.Add(a, Pixels(20, 0, 30, 10));
    ASSERT_EQ(batcher.Batches().size(), 2u);
    EXPECT_EQ(batcher.Batches()[0].texture, f);
    EXPECT_EQ(batcher.Batches()[0].quads, (std::vector<std::uint32_t>{0, 1}));
}

}  // namespace
