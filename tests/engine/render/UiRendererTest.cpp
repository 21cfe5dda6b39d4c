// UiRenderer: the retained UI turned into UiQuads, headless. A root canvas at 540 x 960 with
// the default 720 x 1280 reference, so one canvas unit is 0.75 pixels.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Font.h"
#include "engine/render/FontTextMeasurer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/UiRenderer.h"
#include "engine/render/UiSpriteRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObject.h"
#include "tests/engine/core/Journal.h"

using namespace Engine;

namespace {

// 540 / 720 and 960 / 1280 are both 0.75, so the scale is the same whether the canvas follows its
// width or its height.
constexpr float kScale = 0.75f;
// Half of 540 x 960. Rects made by the helpers are placed relative to this point, with y pointing
// up.
const glm::vec2 kScreenCenter(270.0f, 480.0f);

// For positions in pixels; the vec4 overload below is stricter because it compares colours, uv
// rectangles and slices.
void ExpectNear(glm::vec2 actual, glm::vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}
void ExpectNear(const glm::vec4& actual, const glm::vec4& expected, const std::string& what) {
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-4f) << what << " [" << i << "]";
}

// Builds the chain from canvas to quads without a GPU: the atlas feeds the sprite registry, the
// font feeds the measurer, and the UI renderer uses both to turn the scene into quads.
class UiRendererTest : public testing::Test {
protected:
    void SetUp() override {
        // Global engine state is reset first, so nothing left by an earlier test leaks in. After
        // that the order follows the dependencies: the registry needs the atlas, the measurer
        // needs the font, and the renderer needs the registry and the measurer.
        EngineTest::ResetEngineGlobals();
        atlas = SpriteAtlas::Generate(32);
        sprites = std::make_unique<UiSpriteRegistry>(*atlas);
        const std::string path = Font::FindDefaultPath();
        ASSERT_FALSE(path.empty()) << "fonts-dejavu-core is needed";
        font = Font::Load(path);
        ASSERT_NE(font, nullptr);
        measurer = std::make_unique<FontTextMeasurer>(*font);
        // The measurer is a global setting of Text. Sharing the same one with the renderer makes
        // layout and drawing agree on glyph widths.
        Text::SetMeasurer(measurer.get());
        ui = std::make_unique<UiRenderer>(*sprites, measurer.get());
        scene = std::make_unique<Scene>();
        canvas = &CreateCanvas(*scene);
        canvas->SetScreenSize(540.0f, 960.0f);
    }
    void TearDown() override {
        // The scene goes first, while the measurer its texts may use is still installed. The
        // global pointer is then cleared, before the fixture destroys the measurer it points to.
        scene.reset();
        Text::SetMeasurer(nullptr);
        EngineTest::ResetEngineGlobals();
    }

    RectTransform& MakeRect(const std::string& name, glm::vec2 position, glm::vec2 size,
                            RectTransform* parent = nullptr) {
        // Without a parent the rect hangs directly under the canvas, so its position is relative
        // to the screen centre.
        RectTransform& r =
            CreateUIObject(*scene, name, parent ? parent : &canvas->GetRectTransform());
        r.SetAnchoredPosition(position);
        r.SetSizeDelta(size);
        return r;
    }
    Image& AddImage(glm::vec2 position, glm::vec2 size, RectTransform* parent = nullptr) {
        return MakeRect("Image", position, size, parent).GetGameObject().AddComponent<Image>();
    }
    Text& AddText(const std::string& s, glm::vec2 size, float fontSize) {
        Text& t = MakeRect("Text", {0, 0}, size).GetGameObject().AddComponent<Text>();
        t.SetText(s);
        t.SetFontSize(fontSize);
        t.SetAlignment(TextAnchor::MiddleCenter);
        return t;
    }
    // Copies the result, because Collect returns a view of a buffer that it uses again on the next
    // call. Tests that compare two states need both lists intact.
    std::vector<UiQuad> Quads() {
        const auto span = ui->Collect(*scene);
        return {span.begin(), span.end()};
    }

    // Members are destroyed in reverse order, so each user goes before what it refers to: the
    // renderer before the measurer, the measurer before the font, the registry before the atlas.
    std::unique_ptr<SpriteAtlas> atlas;
    std::unique_ptr<UiSpriteRegistry> sprites;
    std::unique_ptr<Font> font;
    std::unique_ptr<FontTextMeasurer> measurer;
    std::unique_ptr<UiRenderer> ui;
    std::unique_ptr<Scene> scene;
    // Owned by the scene, so it is not valid after the scene is reset.
    Canvas* canvas = nullptr;
};

TEST_F(UiRendererTest, ImageRectIsInScreenPixelsAndColourCarriesTintAndGroupAlpha) {
    // The group fills the whole reference size and is centred, so it adds no offset and
    // contributes just its alpha.
    RectTransform& group = MakeRect("Group", {0, 0}, {720, 1280});
    group.GetGameObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    Image& image = AddImage({100, 50}, {200, 100}, &group);
    image.SetColor({1.0f, 0.5f, 0.25f, 0.8f});
    image.SetTransitionTint({0.5f, 1.0f, 1.0f, 1.0f});

    const auto quads = Quads();
    ASSERT_EQ(quads.size(), 1u);
    // The centre is (270 + 75, 480 + 37.5) = (345, 517.5). With half sizes of 75 and 37.5 pixels
    // the quad runs from (270, 480) to (420, 555).
    const glm::vec2 center = kScreenCenter + glm::vec2(100, 50) * kScale;
    ExpectNear(quads[0].min, center - glm::vec2(100, 50) * kScale, "min");
    ExpectNear(quads[0].max, center + glm::vec2(100, 50) * kScale, "max");
    // Colour and tint multiply per channel, and the group scales alpha alone: red is 1 * 0.5 = 0.5
    // and alpha is 0.8 * 1 * 0.5 = 0.4.
    ExpectNear(quads[0].color, {0.5f, 0.5f, 0.25f, 0.4f}, "colour");
    EXPECT_EQ(quads[0].texture, nullptr);
    EXPECT_EQ(quads[0].fill, 1.0f);
}

TEST_F(UiRendererTest, IconSpriteUsesItsAtlasCellAndShapesRoundTheirCorners) {
    Image& coin = AddImage({0, 0}, {80, 80});
    coin.SetSprite(sprites->Get(SpriteIcon::Coin));
    Image& heart = AddImage({0, 0}, {80, 80});
    heart.SetSprite(Sprite{-1, "Heart"});  // by name only: the registry fills in the cell
    Image& panel = AddImage({0, 0}, {400, 200});
    panel.SetSprite(sprites->Panel());
    panel.SetType(Image::Type::Sliced);
    Image& pill = AddImage({0, 0}, {300, 60});
    pill.SetSprite(sprites->Circle());

    const auto quads = Quads();
    // The quads come in the order the images were added, which is what the indices below stand on.
    ASSERT_EQ(quads.size(), 4u);
    EXPECT_EQ(quads[0].texture, atlas->GetTexture().get());
    ExpectNear(quads[0].uv, atlas->Uv(SpriteIcon::Coin), "coin uv");
    EXPECT_EQ(quads[0].cornerRadius, 0.0f);
    // A name-only sprite keeps its own (default, whole-texture) uvRect, but finds the texture.
    EXPECT_EQ(quads[1].texture, atlas->GetTexture().get());
    // Panel and circle are drawn as plain quads with a corner radius, so they have no texture.
    EXPECT_EQ(quads[2].texture, nullptr);
    EXPECT_NEAR(quads[2].cornerRadius, UiSpriteRegistry::kPanelRadius * kScale, 1e-4f);
    EXPECT_EQ(quads[2].slice, glm::vec4(0.0f)) << "a plain shape needs no texture slicing";
    // The pill is 300 x 60 units, so its radius is 30 units, or 22.5 pixels.
    EXPECT_NEAR(quads[3].cornerRadius, 30.0f * kScale, 1e-4f) << "half the short side";
}

TEST_F(UiRendererTest, SlicedSpriteKeepsBordersInPixelsAndShrinksThemWhenTheyDoNotFit) {
    UiSpriteRegistry::Entry framed;
    framed.sprite.id = 200;
    framed.sprite.size = {64, 64};
    framed.sprite.border = {16, 8, 16, 8};
    // Stored as x, y, width and height, whereas a quad's uv holds the two corners: 0.5 + 0.25 =
    // 0.75 and 0.25 + 0.5 = 0.75.
    framed.sprite.uvRect = {0.5f, 0.25f, 0.25f, 0.5f};
    framed.texture = atlas->GetTexture().get();
    // The entry has to be registered before the loop can look it up by its id.
    sprites->Add(framed);
    struct Case {
        const char* name;
        glm::vec2 size;
        glm::vec4 slicePixels;
    };
    // Borders that do not fit shrink along that axis alone. Two borders of 16 need 32 units, so at
    // a width of 20 they become 10 each while the vertical ones stay at 8. At a height of 8 the
    // two borders of 8 become 4 each.
    const Case cases[] = {
        {"fits", {200, 100}, glm::vec4(16, 8, 16, 8) * kScale},
        {"too narrow: halves share the width", {20, 100}, glm::vec4(10, 8, 10, 8) * kScale},
        {"too low", {200, 8}, glm::vec4(16, 4, 16, 4) * kScale},
    };
    for (const Case& c : cases) {
        Image& image = AddImage({0, 0}, c.size);
        image.SetSprite(sprites->GetId(200));
        image.SetType(Image::Type::Sliced);
        const auto quads = Quads();
        ASSERT_EQ(quads.size(), 1u) << c.name;
        // The on-screen border shrinks with the image, but the uv border checked next stays the
        // same: the frame's art is squeezed, not cropped.
        ExpectNear(quads[0].slice, c.slicePixels, c.name);
        // Border over size, times the cell's uv extent: 16/64*0.25 and 8/64*0.5.
        ExpectNear(quads[0].sliceUv, {0.0625f, 0.0625f, 0.0625f, 0.0625f}, c.name);
        ExpectNear(quads[0].uv, {0.5f, 0.25f, 0.75f, 0.75f}, c.name);
        // Removes the image at once, so that the next case again finds exactly one quad.
        Engine::DestroyImmediate(image.GetGameObject());
    }
}

// Fills that start at the left or bottom, and radial ones, are passed on with their amount. Fills
// from the right or top are turned into a smaller, completely filled quad, with the uv cropped to
// match.
TEST_F(UiRendererTest, FilledImagesMapToShaderFillsOrCrops) {
    struct Case {
        const char* name;
        Image::FillMethod method;
        int origin;
        float amount;
        FillMethod expectedMethod;
        float expectedFill;
        glm::vec2 min, max;  // canvas units around the screen centre
        glm::vec4 uv;
    };
    const glm::vec4 full(0, 0, 1, 1);
    // For the 200 x 100 image, a quarter from the right keeps 50 units, so x runs from 50 to 100
    // and u from 0.75 to 1. Half from the top keeps y from 0 to 50 and v from 0.5 to 1. Both then
    // report a horizontal fill of 1, which hides nothing more.
    const Case cases[] = {
        {"horizontal from the left",
         Image::FillMethod::Horizontal,
         0,
         0.3f,
         FillMethod::Horizontal,
         0.3f,
         {-100, -50},
         {100, 50},
         full},
        {"vertical from the bottom",
         Image::FillMethod::Vertical,
         0,
         0.6f,
         FillMethod::Vertical,
         0.6f,
         {-100, -50},
         {100, 50},
         full},
        {"horizontal from the right",
         Image::FillMethod::Horizontal,
         1,
         0.25f,
         FillMethod::Horizontal,
         1.0f,
         {50, -50},
         {100, 50},
         {0.75f, 0, 1, 1}},
        {"vertical from the top",
         Image::FillMethod::Vertical,
         1,
         0.5f,
         FillMethod::Horizontal,
         1.0f,
         {-100, 0},
         {100, 50},
         {0, 0.5f, 1, 1}},
        {"radial",
         Image::FillMethod::Radial360,
         2,
         0.4f,
         FillMethod::Radial,
         0.4f,
         {-100, -50},
         {100, 50},
         full},
    };
    for (const Case& c : cases) {
        Image& image = AddImage({0, 0}, {200, 100});
        image.SetType(Image::Type::Filled);
        image.SetFillMethod(c.method);
        image.SetFillOrigin(c.origin);
        image.SetFillAmount(c.amount);
        const auto quads = Quads();
        ASSERT_EQ(quads.size(), 1u) << c.name;
        EXPECT_EQ(quads[0].fillMethod, c.expectedMethod) << c.name;
        EXPECT_NEAR(quads[0].fill, c.expectedFill, 1e-5f) << c.name;
        ExpectNear(quads[0].min, kScreenCenter + c.min * kScale, c.name);
        ExpectNear(quads[0].max, kScreenCenter + c.max * kScale, c.name);
        ExpectNear(quads[0].uv, c.uv, c.name);
        // At zero no quad is emitted at all, for the passed-on and the cropped fills alike.
        image.SetFillAmount(0.0f);
        EXPECT_TRUE(ui->Collect(*scene).empty()) << c.name << ": nothing shows at 0";
        Engine::DestroyImmediate(image.GetGameObject());
    }
}

TEST_F(UiRendererTest, DissolveAndTransparencyPassThrough) {
    Image& card = AddImage({0, 0}, {100, 100});
    card.SetDissolveFactor(0.45f);
    Image& hidden = AddImage({0, 0}, {100, 100});
    hidden.SetAlpha(0.0f);
    const auto quads = Quads();
    ASSERT_EQ(quads.size(), 1u) << "a fully transparent image emits nothing";
    EXPECT_FLOAT_EQ(quads[0].dissolve, 0.45f);
}

// The rect's own scale changes the size around its centre, while its position, 40 units or 30
// pixels to the right, stays put.
TEST_F(UiRendererTest, ScaleOfTheRectTransformAppliesAndRotationKeepsTheScaledSize) {
    struct Case {
        const char* name;
        glm::vec3 scale;
        float rotationZ;
        glm::vec2 halfPixels;
    };
    // The quarter turn expects the unrotated half size of 50 x 25 units: width and height are not
    // swapped.
    const Case cases[] = {
        {"scaled up", {2, 2, 1}, 0, glm::vec2(100, 50) * kScale},
        {"squashed", {1, 0.5f, 1}, 0, glm::vec2(50, 12.5f) * kScale},
        {"rotated a quarter", {1, 1, 1}, 90, glm::vec2(50, 25) * kScale},
    };
    for (const Case& c : cases) {
        Image& image = AddImage({40, 0}, {100, 50});
        image.GetTransform().SetLocalScale(c.scale);
        image.GetTransform().SetLocalRotation(Quaternion::Euler({0, 0, c.rotationZ}));
        const auto quads = Quads();
        ASSERT_EQ(quads.size(), 1u) << c.name;
        const glm::vec2 center = kScreenCenter + glm::vec2(40, 0) * kScale;
        ExpectNear(quads[0].min, center - c.halfPixels, c.name);
        ExpectNear(quads[0].max, center + c.halfPixels, c.name);
        Engine::DestroyImmediate(image.GetGameObject());
    }
}

TEST_F(UiRendererTest, UnknownSpriteDrawsAsPlainColour) {
    Image& image = AddImage({0, 0}, {50, 50});
    image.SetSprite(Sprite{999, "Nowhere"});
    const auto quads = Quads();
    // An id the registry does not know must not make the image vanish; it still gives one quad,
    // without a texture.
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].texture, nullptr);
}

// Glyph quads for the visible characters, one sprite quad, in the text's colour.
TEST_F(UiRendererTest, TextWithSpriteTagMakesOneQuadPerVisibleGlyphAndOneForTheSprite) {
    // The font size of 40 also sets the size of the inline sprite, which is drawn as a square of
    // 40 * 0.75 = 30 pixels.
    Text& text = AddText("Get 50 <sprite=0/> now!", {600, 100}, 40);
    text.SetColor({0.2f, 0.3f, 0.4f, 1.0f});
    MakeRect("Group", {0, 0}, {10, 10});
    // A group on the text's own object applies to that text as well, so the alpha of 1 comes out
    // as 0.5.
    text.GetGameObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);

    const auto quads = Quads();
    int glyphs = 0, spritesSeen = 0;
    // The texture tells the two kinds apart: glyphs use the font's atlas and the coin uses the
    // sprite atlas.
    for (const UiQuad& q : quads) {
        if (q.texture == font->AtlasTexture().get()) {
            ++glyphs;
            ExpectNear(q.color, {0.2f, 0.3f, 0.4f, 0.5f}, "glyph colour");
        } else {
            ++spritesSeen;
            EXPECT_EQ(q.texture, atlas->GetTexture().get());
            ExpectNear(q.uv, atlas->Uv(SpriteIcon::Coin), "inline coin uv");
            // The sprite ignores the text's colour and stays white, but it still fades with the
            // group.
            ExpectNear(q.color, {1, 1, 1, 0.5f}, "sprites keep their colours");
            const glm::vec2 side = q.max - q.min;
            EXPECT_NEAR(side.x, 40.0f * kScale, 1e-3f);
            EXPECT_NEAR(side.y, 40.0f * kScale, 1e-3f);
        }
    }
    // The spaces advance the pen without making a quad, so they are not counted.
    EXPECT_EQ(glyphs, 9) << "G e t 5 0 n o w !";
    EXPECT_EQ(spritesSeen, 1);
}

// Centred text must come out centred: the layout's widths and the drawn pens agree. A
// measurer other than the font's (the headless one) would shift the ink off centre.
TEST_F(UiRendererTest, CentredTextInkIsCentredBecauseLayoutAndDrawingShareTheFont) {
    const float fontSize = 48.0f;
    // Covers wide and narrow letters, a line with a space, a line that ends in a sprite, and a
    // pair of letters that fonts commonly kern.
    for (const char* s : {"WWWW", "iiii", "Hello, World", "Collect 50 <sprite=0/>", "AVAVAV"}) {
        Text& text = AddText(s, {700, 100}, fontSize);
        const auto quads = Quads();
        ASSERT_FALSE(quads.empty()) << s;
        // The ink's extent includes the sprite quad, so the coin has to be counted in the line's
        // width for that line to come out centred.
        float left = 1e9f, right = -1e9f;
        for (const UiQuad& q : quads) {
            left = std::min(left, q.min.x);
            right = std::max(right, q.max.x);
        }
        // The 700-unit rect covers 525 pixels, from 7.5 to 532.5. Comparing the left and right
        // margins tests the centring without knowing the width of the text.
        const float rectLeft = kScreenCenter.x - 350 * kScale;
        const float rectRight = kScreenCenter.x + 350 * kScale;
        // Side bearings of the first and last glyph are all that may differ.
        EXPECT_NEAR(left - rectLeft, rectRight - right, 0.12f * fontSize * kScale) << s;
        // And the layout's line width is the ink's width, up to those bearings.
        const TextLayout layout = text.Layout();
        ASSERT_EQ(layout.lines.size(), 1u) << s;
        // Layout widths are in canvas units and the quads are in pixels, so the width is scaled
        // first. The allowance is 0.2 * 48 * 0.75 = 7.2 pixels.
        EXPECT_NEAR(layout.lines[0].width * kScale, right - left, 0.2f * fontSize * kScale) << s;
        Engine::DestroyImmediate(text.GetGameObject());
    }
}

TEST_F(UiRendererTest, WrappedLinesStayInsideTheRectAndStackDownwards) {
    Text& text = AddText("one two three four five six seven eight", {300, 400}, 40);
    // Replaces the helper's centred alignment, so the lines start at the rect's top-left corner.
    text.SetAlignment(TextAnchor::UpperLeft);
    const TextLayout layout = text.Layout();
    ASSERT_GT(layout.lines.size(), 2u);
    const auto quads = Quads();
    for (const UiQuad& q : quads) {
        // Half the width is 150 units or 112.5 pixels, so the text must stay between 157.5 and
        // 382.5, give or take half a pixel.
        EXPECT_GE(q.min.x, kScreenCenter.x - 150 * kScale - 0.5f);
        EXPECT_LE(q.max.x, kScreenCenter.x + 150 * kScale + 0.5f);
    }
    // The first glyph is on the top line, the last on the bottom one.
    EXPECT_GT(quads.front().min.y, quads.back().max.y);
}

TEST_F(UiRendererTest, UnchangedTextIsNotLaidOutAgainAndAChangeIsSeen) {
    Text& text = AddText("1250 <sprite=0/>", {300, 80}, 40);
    const auto first = Quads();
    // Taken after the first collection has laid the text out, so later comparisons count just the
    // additional layouts.
    const int built = ui->TextLayoutsBuilt();
    const UiQuad* buffer = ui->Collect(*scene).data();
    // The same address each time shows that an unchanged scene is collected into the same buffer.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ui->Collect(*scene).data(), buffer);
    EXPECT_EQ(ui->TextLayoutsBuilt(), built);
    const auto again = Quads();
    ASSERT_EQ(again.size(), first.size());
    for (std::size_t i = 0; i < again.size(); ++i) ExpectNear(again[i].min, first[i].min, "min");

    text.GetRectTransform().SetAnchoredPosition({10, 0});  // moves: same glyphs, new place
    const auto moved = Quads();
    // Position is not part of what a layout depends on: the glyphs shift by 10 * 0.75 = 7.5 pixels
    // while the count stays the same.
    EXPECT_EQ(ui->TextLayoutsBuilt(), built);
    EXPECT_NEAR(moved[0].min.x - first[0].min.x, 10 * kScale, 1e-3f);

    text.SetText("1251 <sprite=0/>");
    // Called for its effect on the counter; the quads themselves are not needed.
    Quads();
    EXPECT_EQ(ui->TextLayoutsBuilt(), built + 1);
    text.SetFontSize(20);
    const auto smaller = Quads();
    // One layout for the new text and one for the new size, two in total.
    EXPECT_EQ(ui->TextLayoutsBuilt(), built + 2);
    EXPECT_LT(smaller[0].max.y - smaller[0].min.y, first[0].max.y - first[0].min.y);
}

// Quads keep the draw list's order (never regrouped by texture): a canvas with a higher sort
// order comes after, and a child after its parent, whatever their textures.
TEST_F(UiRendererTest, QuadsKeepTheDrawListOrderAcrossCanvasesAndTextures) {
    Canvas& overlay = CreateCanvas(*scene, "Overlay");
    // Both canvases get the same screen size, so the sort order is what sets them apart.
    overlay.SetScreenSize(540.0f, 960.0f);
    overlay.SetSortOrder(5);
    RectTransform& top = CreateUIObject(*scene, "Top", &overlay.GetRectTransform());
    // Added before the parent and child below, yet expected last: the canvas's sort order
    // outweighs the order of creation.
    top.GetGameObject().AddComponent<Image>().SetColor({0, 0, 1, 1});
    Image& parent = AddImage({0, 0}, {100, 100});
    parent.SetColor({1, 0, 0, 1});
    Image& child = AddImage({0, 0}, {50, 50}, &parent.GetRectTransform());
    // Puts a textured quad between two untextured ones. Grouping by texture would move it and
    // change the order checked below.
    child.SetSprite(sprites->Get(SpriteIcon::Star));
    child.SetColor({0, 1, 0, 1});

    const auto quads = Quads();
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_EQ(quads[0].color, glm::vec4(1, 0, 0, 1)) << "parent first";
    EXPECT_EQ(quads[1].color, glm::vec4(0, 1, 0, 1)) << "then its child";
    EXPECT_EQ(quads[2].color, glm::vec4(0, 0, 1, 1)) << "the overlay canvas last";
}

TEST_F(UiRendererTest, DrawSubmitsEveryQuadInOneCall) {
    AddImage({0, 0}, {10, 10});
    AddText("Hi", {200, 80}, 30);
    NullRenderer renderer;
    // Draw submits into a frame that is already open; beginning and ending it is left to the
    // caller.
    renderer.BeginFrame({}, {});
    ui->Draw(*scene, renderer);
    renderer.EndFrame();
    // One quad for the image and one for each of the two letters.
    EXPECT_EQ(renderer.Stats().submittedUiQuads, 3);
}

}  // namespace
