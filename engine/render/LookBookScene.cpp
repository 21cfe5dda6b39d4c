// LookBookScene.cpp: sections — palette and materials, world (primitives, flasks,
// pickups, shadows), frame (camera, particles), UI screen (engine/ui widgets).
#include "engine/render/LookBookScene.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/math/Quaternion.h"
#include "engine/render/CameraMath.h"
#include "engine/render/FontTextMeasurer.h"
#include "engine/render/Primitives.h"
#include "engine/render/SkyColors.h"
#include "engine/render/UiRenderer.h"
#include "engine/render/UiSpriteRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIObject.h"

namespace Engine {

namespace {

// The shapes take entries modulo 12, the posts entry 10, the flashed sphere entry 3 and the
// confetti the first ten, so reordering recolours the scene and a shorter table would be read out
// of bounds.
const glm::vec4 kPalette[] = {
    {1.00f, 0.42f, 0.38f, 1}, {1.00f, 0.78f, 0.20f, 1}, {0.30f, 0.85f, 0.58f, 1},
    {0.30f, 0.62f, 1.00f, 1}, {0.62f, 0.45f, 1.00f, 1}, {1.00f, 0.50f, 0.75f, 1},
    {1.00f, 0.60f, 0.20f, 1}, {0.20f, 0.78f, 0.82f, 1}, {0.65f, 0.90f, 0.30f, 1},
    {0.95f, 0.32f, 0.32f, 1}, {0.98f, 0.95f, 0.88f, 1}, {0.45f, 0.55f, 1.00f, 1},
};

// Scales first, then rotates, then translates, so the scale never stretches the offset and
// `position` is in world units.
glm::mat4 Trs(const glm::vec3& position, const glm::vec3& eulerDegrees = glm::vec3(0.0f),
              const glm::vec3& scale = glm::vec3(1.0f)) {
    return glm::translate(glm::mat4(1.0f), position) *
           glm::mat4_cast(Quaternion::Euler(eulerDegrees)) * glm::scale(glm::mat4(1.0f), scale);
}

constexpr float kFov = 60.0f;
// The camera sits behind the origin and the scene runs along positive z: flasks at 2.2, shapes
// from 4.4, coins from 13.
const glm::vec3 kCameraPosition(0.0f, 4.6f, -6.0f);
constexpr float kCameraPitch = 17.0f;

}  // namespace

// The order of steps matters: the checker texture must exist before BuildWorld puts it on the
// quad, and the measurer, sprite registry and UI scene before BuildUi. Without a font the measurer
// stays null and everything else is still built.
LookBookScene::LookBookScene(const std::string& fontPath) {
    const std::string path = Font::FindDefaultPath(fontPath);
    if (!path.empty()) _font = Font::Load(path);
    if (!_font) Log::Warning("LookBook: no font found, text is left out");
    _sprites = SpriteAtlas::Generate(128);
    std::vector<std::uint8_t> px(64 * 64 * 4);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // Cells are 8 pixels wide and coloured by parity: (8, 0) gives 1 + 0, odd, so light
            // blue, while (8, 8) gives 1 + 1, even, so white.
            const bool light = ((x / 8) + (y / 8)) % 2 == 0;
            // Row-major, four bytes a pixel: (1, 1) starts at byte (64 + 1) * 4 = 260.
            const std::size_t i = static_cast<std::size_t>(y * 64 + x) * 4;
            px[i] = light ? 255 : 120;
            px[i + 1] = light ? 255 : 200;
            px[i + 2] = light ? 255 : 255;
            px[i + 3] = 255;
        }
    }
    _checker = std::make_shared<Texture>(64, 64, std::move(px));
    _checker->filter = TextureFilter::Nearest;
    _checker->wrap = TextureWrap::Repeat;
    BuildWorld();
    if (_font) {
        _measurer = std::make_unique<FontTextMeasurer>(*_font);
        // Text gets a raw pointer to an object this scene owns, which is why the destructor has to
        // withdraw it.
        Text::SetMeasurer(_measurer.get());
    }
    _uiSprites = std::make_unique<UiSpriteRegistry>(*_sprites);
    _ui = std::make_unique<UiRenderer>(*_uiSprites, _measurer.get());
    _uiScene = std::make_unique<Scene>();
    BuildUi();
}

LookBookScene::~LookBookScene() {
    // The widgets go first; the measurer is handed back only if it is still the one in use.
    _uiScene.reset();
    // With two scenes alive the later one's measurer is current, so destroying the earlier scene
    // leaves it in place.
    if (_measurer && &Text::Measurer() == _measurer.get()) Text::SetMeasurer(nullptr);
}

// _materials keeps the material alive as long as the scene, because the objects hold only raw
// pointers; the returned pointer lets the caller set more properties.
std::shared_ptr<Material> LookBookScene::Lit(const glm::vec4& color) {
    auto m = std::make_shared<Material>("lit");
    m->SetColor("_BaseColor", color);
    _materials.push_back(m);
    return m;
}

// Fills _objects once, from the constructor. The entries don't own their mesh or material, so
// whatever is passed to `add` must also be stored in _meshes, _materials or another member.
void LookBookScene::BuildWorld() {
    auto keep = [&](Mesh mesh) {
        // Each mesh has its own heap allocation, so the returned pointer stays valid when the
        // vector grows.
        _meshes.push_back(std::make_unique<Mesh>(std::move(mesh)));
        return _meshes.back().get();
    };
    auto add = [&](const Mesh* mesh, const std::shared_ptr<Material>& material,
                   const glm::mat4& model) {
        _objects.push_back({mesh, material.get(), model});
    };

    // Ground and a track running away from the camera.
    add(keep(Primitives::Plane({240.0f, 240.0f}, 1)), Lit({0.50f, 0.84f, 0.46f, 1}),
        Trs({0, 0, 60}));
    // The box is 0.2 high and centred on y = 0, so the track's top lies at y = 0.1, the base
    // height that `slot` uses.
    add(keep(Primitives::Box({4.6f, 0.2f, 120.0f})), Lit({1.0f, 0.88f, 0.72f, 1}),
        Trs({0, 0.0f, 55}));

    auto shadowMaterial = std::make_shared<Material>("blobshadow");
    shadowMaterial->SetBlend(BlendMode::Alpha);
    shadowMaterial->SetColor("_BaseColor", {0.05f, 0.12f, 0.25f, 0.4f});
    _materials.push_back(shadowMaterial);
    const Mesh* shadowMesh = keep(Primitives::Plane({1.0f, 1.0f}, 1));
    auto shadow = [&](const glm::vec3& at, float size) {
        // Only x and z of `at` count. At 0.115 the blob lies just above the track's top at 0.1, so
        // the two surfaces don't compete for the same depth.
        add(shadowMesh, shadowMaterial, Trs({at.x, 0.115f, at.z}, {}, {size, 1.0f, size}));
    };

    // Every primitive, three per row, receding.
    const glm::vec3 curve[] = {
        {-0.5f, 0.5f, 0}, {-0.2f, 0.9f, 0.3f}, {0.3f, 0.4f, 0.1f}, {0.5f, 0.9f, -0.2f}};
    const float radii[] = {0.18f, 0.3f, 0.22f, 0.1f};
    const glm::vec3 wave[] = {
        {-0.7f, 0.0f, -0.4f}, {-0.2f, 0.0f, 0.2f}, {0.2f, 0.0f, -0.2f}, {0.7f, 0.0f, 0.4f}};
    // `lift` is the offset from the slot's base before the 0.8 scale, and a `shadowSize` of zero
    // means no shadow, as for the ribbon.
    struct Showcase {
        Mesh mesh;
        glm::vec3 lift;
        glm::vec3 euler;
        float shadowSize;
    };
    // Positions in this list matter: the loop below singles out index 7, the quad, and index 9,
    // the ribbon, so inserting an entry before them means changing those checks too.
    Showcase shapes[] = {
        {Primitives::Box({0.9f, 0.9f, 0.9f}), {0, 0.6f, 0}, {0, 30, 0}, 1.5f},
        {Primitives::RoundedBox({1.0f, 0.9f, 0.9f}, 0.22f, 4), {0, 0.6f, 0}, {0, -25, 0}, 1.6f},
        {Primitives::UvSphere(0.5f, 32, 20), {0, 0.65f, 0}, {}, 1.3f},
        {Primitives::Capsule(0.35f, 1.4f, 20), {0, 0.85f, 0}, {0, 0, 20}, 1.2f},
        {Primitives::Cylinder(0.45f, 1.0f, 28), {0, 0.65f, 0}, {}, 1.4f},
        {Primitives::Cone(0.5f, 1.1f, 28), {0, 0.7f, 0}, {}, 1.4f},
        {Primitives::Torus(0.45f, 0.17f, 40, 18), {0, 0.75f, 0}, {70, 0, 0}, 1.5f},
        {Primitives::Quad({1.0f, 1.0f}), {0, 0.75f, 0}, {0, 10, 0}, 1.2f},
        {Primitives::Tube(curve, radii, 16, true), {0, 0.15f, 0}, {}, 1.4f},
        {Primitives::Ribbon(wave, 0.5f), {0, 0.16f, 0}, {}, 0.0f},
        {Primitives::IcoSphere(0.4f, 1), {0, 0.55f, 0}, {0, 20, 0}, 1.1f},
    };
    // Four per row, receding; the flashed sphere takes the last slot.
    auto slot = [](int i) {
        // Index 0 is row 0, column 0, so x = -1.5 * 1.45 = -2.175 and z = 4.4; index 11 is row 2,
        // column 3, so x = 2.175 and z = 9.2.
        const int row = i / 4, column = i % 4;
        return glm::vec3((static_cast<float>(column) - 1.5f) * 1.45f, 0.1f,
                         4.4f + 2.4f * static_cast<float>(row));
    };
    int index = 0;
    for (Showcase& s : shapes) {
        const glm::vec3 base = slot(index);
        auto material = Lit(kPalette[index % 12]);
        if (index == 7) {
            material->SetTexture("_BaseMap", _checker);
            // A flat sheet has no volume to hide its back, so both sides are drawn; the ribbon
            // gets the same treatment.
            material->SetDoubleSided(true);
        }
        if (index == 9) material->SetDoubleSided(true);
        // The mesh is moved out of the list entry, so only the other fields may be used
        // afterwards. The lift shrinks with the shape: the box's 0.6 becomes 0.48 above the base.
        add(keep(std::move(s.mesh)), material, Trs(base + s.lift * 0.8f, s.euler, glm::vec3(0.8f)));
        if (s.shadowSize > 0.0f) shadow(base, s.shadowSize * 0.8f);
        ++index;
    }

    // The flashed object, where nothing overlaps it on screen.
    _flashMaterial = Lit(kPalette[3]);
    _flashMaterial->SetColor("_BlinkColor", _flashColor);
    // After the loop `index` is 11, the free slot, which puts the centre at (2.175, 0.65, 9.2). It
    // is stored because FlashScreenPoint projects it later.
    _flashPosition = slot(index) + glm::vec3(0.0f, 0.55f, 0.0f);
    add(keep(Primitives::UvSphere(0.5f, 28, 18)), _flashMaterial, Trs(_flashPosition));
    shadow({_flashPosition.x, 0.1f, _flashPosition.z}, 1.2f);

    // Two flasks in front: liquid at a low and a high level inside a glass shell.
    const Mesh* flaskMesh = keep(Primitives::Cylinder(0.36f, 1.1f, 28));
    const Mesh* glassMesh = keep(Primitives::Capsule(0.44f, 1.5f, 24));
    auto glass = std::make_shared<Material>("lit");
    glass->SetBlend(BlendMode::Alpha);
    glass->SetColor("_BaseColor", {0.85f, 0.95f, 1.0f, 0.25f});
    glass->SetColor("_RimColor", {1, 1, 1, 0.7f});
    _materials.push_back(glass);
    const float levels[] = {0.3f, 0.78f};
    const glm::vec4 liquids[] = {{0.2f, 0.55f, 1.0f, 1}, {1.0f, 0.45f, 0.2f, 1}};
    for (int i = 0; i < 2; ++i) {
        auto liquid = std::make_shared<Material>("liquid");
        liquid->SetColor("_BaseColor", liquids[i]);
        // The top surface is the liquid's colour moved 45 percent towards white: a red of 0.2
        // becomes 0.2 * 0.55 + 0.45 = 0.56.
        liquid->SetColor("_SurfaceColor", glm::mix(liquids[i], glm::vec4(1.0f), 0.45f));
        liquid->SetFloat("_Factor", levels[i]);
        liquid->SetVector("_Wobble", {i == 0 ? 0.08f : -0.12f, 0, 0.05f, 0});
        _materials.push_back(liquid);
        const glm::vec3 at(i == 0 ? -1.2f : 1.2f, 0.9f, 2.2f);
        add(flaskMesh, liquid, Trs(at));
        // The liquid keeps the default opaque blend while the glass is alpha blended, so the
        // liquid is drawn first and shows through the shell.
        add(glassMesh, glass, Trs(at + glm::vec3(0, 0.05f, 0)));
        shadow({at.x, 0.1f, at.z}, 1.3f);
    }

    // A level's worth of pickups: one mesh, one shared material, drawn instanced.
    auto gold = Lit({1.0f, 0.78f, 0.15f, 1});
    gold->SetColor("_RimColor", {1.0f, 1.0f, 0.8f, 0.5f});
    const Mesh* coin = keep(Primitives::Cylinder(0.3f, 0.08f, 20));
    const Mesh* post = keep(Primitives::RoundedBox({0.35f, 1.2f, 0.35f}, 0.08f, 2));
    auto postMaterial = Lit(kPalette[10]);
    for (int i = 0; i < 120; ++i) {
        // Rows of three, 1.5 apart: coin 0 is at z = 13 and coin 119, in row 39, at z = 71.5, just
        // short of the fog's end at 75.
        const float z = 13.0f + static_cast<float>(i / 3) * 1.5f;
        const float x = (static_cast<float>(i % 3) - 1.0f) * 1.2f;
        add(coin, gold, Trs({x, 0.7f, z}, {90, static_cast<float>(i) * 17.0f, 0}));
    }
    for (int i = 0; i < 80; ++i) {
        // Posts come in pairs at x = -2.7 and 2.7, outside the track's half width of 2.3; the last
        // pair stands at z = 3 + 39 * 2.5 = 100.5.
        const float z = 3.0f + static_cast<float>(i / 2) * 2.5f;
        add(post, postMaterial, Trs({i % 2 == 0 ? -2.7f : 2.7f, 0.7f, z}));
    }

    // The particle materials belong to no object, so these members alone keep them alive; Render
    // passes them to SubmitParticles.
    _particleMaterial = std::make_shared<Material>("particles");
    _particleMaterial->SetBlend(BlendMode::Additive);
    _sparkMaterial = std::make_shared<Material>("particles");
    _sparkMaterial->SetBlend(BlendMode::Alpha);
}

// The sphere's object points at this same material, so a new factor shows from the next Render on.
// The flash colour was already set in BuildWorld.
void LookBookScene::SetBlinkFactor(float factor) {
    _flashMaterial->SetFloat("_BlinkFactor", factor);
}

// Constant after construction at 231: ground and track 2, shapes 11 with 10 shadows, flashed
// sphere and its shadow 2, flasks 6, coins 120, posts 80. Particles and widgets aren't counted.
int LookBookScene::ObjectCount() const {
    return static_cast<int>(_objects.size());
}

// Render and FlashScreenPoint both get their camera here, so a projected point matches the image
// if both are given the same viewport. The height must not be zero, as the aspect ratio divides by
// it: 720 x 1280 gives 0.5625.
CameraData LookBookScene::Camera(const glm::ivec2& viewport) const {
    CameraData c;
    c.position = kCameraPosition;
    c.view = CameraMath::View(c.position, Quaternion::Euler(kCameraPitch, 0.0f, 0.0f));
    c.projection = CameraMath::Perspective(
        kFov, static_cast<float>(viewport.x) / static_cast<float>(viewport.y), 0.1f, 300.0f);
    c.backgroundColor = _background;
    c.clear = ClearMode::SkyGradient;
    return c;
}

glm::vec2 LookBookScene::FlashScreenPoint(const glm::ivec2& viewport) const {
    const CameraData c = Camera(viewport);
    return glm::vec2(
        CameraMath::WorldToScreenPoint(_flashPosition, c.view, c.projection, glm::vec2(viewport)));
}

// The objects, particles and widgets must all be submitted between BeginFrame and EndFrame.
// Particle positions are recomputed from `frame` with nothing carried over, so frames can be drawn
// in any order.
void LookBookScene::Render(IRenderer& renderer, const glm::ivec2& viewport, int frame) {
    renderer.SetViewportSize(viewport);
    SceneLighting light;
    light.lightDirection = {0.45f, -0.8f, 0.4f};
    // The fog takes its colour from the same background as the sky gradient, so the far ground
    // fades into the horizon.
    light.fogColor = SkyColors::Horizon(_background);
    light.fogStart = 18.0f;
    light.fogEnd = 75.0f;
    renderer.BeginFrame(Camera(viewport), light);
    for (const Object& o : _objects) renderer.Submit(*o.mesh, *o.material, o.model);

    // A fountain of additive sparks and a drift of alpha confetti, from the frame number.
    std::vector<ParticleInstance> sparks;
    // Sixty frames count as one second, however fast they are really drawn.
    const float t = static_cast<float>(frame) / 60.0f;
    for (int i = 0; i < 48; ++i) {
        // Each spark loops through a life of 0 to 1 in 1 / 0.8 = 1.25 seconds, or 75 frames. The
        // offset of 0.0208 is about 1/48, which spreads the 48 sparks evenly over the loop, so the
        // fountain has no visible start.
        const float life = std::fmod(t * 0.8f + static_cast<float>(i) * 0.0208f, 1.0f);
        const float angle = static_cast<float>(i) * 2.3999f;
        const glm::vec3 velocity(std::cos(angle) * 0.9f, 3.6f, std::sin(angle) * 0.9f);
        // `life` serves as the time of a throw: the height peaks near 0.96 at life 0.37 and ends
        // at 0.3 + 3.6 - 4.9 = -1.0, below the ground.
        const glm::vec3 p =
            glm::vec3(0.0f, 0.3f, 6.8f) + velocity * life + glm::vec3(0, -4.9f, 0) * life * life;
        // Size falls from 0.43 to 0.08 and alpha from 0.8 to 0, so a spark has faded out by the
        // time it jumps back to the start.
        sparks.push_back({p, 0.35f * (1.0f - life) + 0.08f,
                          glm::vec4(1.0f, 0.5f, 0.12f, 0.8f * (1.0f - life)), angle});
    }
    renderer.SubmitParticles(sparks, *_particleMaterial);
    std::vector<ParticleInstance> confetti;
    for (int i = 0; i < 30; ++i) {
        const float a = static_cast<float>(i) * 1.7f + t;
        // Pieces sway in x and z only; each keeps its own height between 1.8 and 3.4. Piece 5 gets
        // 1.85 mod 1.6 = 0.25, so 2.05.
        const glm::vec3 p(-1.2f + std::sin(a) * 1.5f,
                          1.8f + std::fmod(static_cast<float>(i) * 0.37f, 1.6f),
                          5.2f + std::cos(a * 0.7f) * 0.8f);
        confetti.push_back({p, 0.22f, kPalette[i % 10], a * 40.0f});
    }
    renderer.SubmitParticles(confetti, *_sparkMaterial);

    DrawUi(renderer, viewport, frame);
    renderer.EndFrame();
}

namespace {

constexpr int kChipId = 102;  // a small rounded square for icon chips
const glm::vec4 kWhite(1.0f), kInk(0.16f, 0.2f, 0.38f, 1.0f), kShade(0.1f, 0.15f, 0.35f, 0.25f),
    kOrange(1.0f, 0.55f, 0.2f, 1.0f), kOrangeDark(0.85f, 0.35f, 0.1f, 1.0f),
    kBlue(0.3f, 0.62f, 1.0f, 1.0f), kBlueDark(0.2f, 0.45f, 0.9f, 1.0f),
    kTrack(0.85f, 0.88f, 0.95f, 1.0f), kGreen(0.3f, 0.8f, 0.45f, 1.0f),
    kGrey(0.72f, 0.75f, 0.82f, 1.0f), kChip(0.35f, 0.45f, 0.8f, 1.0f),
    kPurple(0.62f, 0.45f, 1.0f, 1.0f);

// A child rect with its anchors, pivot, position and size (canvas units).
RectTransform& Child(Scene& scene, RectTransform& parent, const char* name, glm::vec2 anchorMin,
                     glm::vec2 anchorMax, glm::vec2 pivot, glm::vec2 position, glm::vec2 size) {
    RectTransform& r = CreateUIObject(scene, name, &parent);
    r.SetAnchors(anchorMin, anchorMax);
    r.SetPivot(pivot);
    r.SetAnchoredPosition(position);
    // On an axis where the anchors span the parent, this is the difference from the parent's
    // extent and not a size: -54 makes the rect 54 units narrower than its parent.
    r.SetSizeDelta(size);
    return r;
}

// A child covering its parent, inset by `left, bottom, right, top`.
RectTransform& Fill(Scene& scene, RectTransform& parent, const char* name,
                    glm::vec4 inset = glm::vec4(0.0f)) {
    // An inset of {0, 8, 0, 0} gives position (0, 4) and size (0, -8): the rect is 8 shorter and
    // its centre 4 higher, so only the bottom edge moves.
    return Child(scene, parent, name, {0, 0}, {1, 1}, {0.5f, 0.5f},
                 {(inset.x - inset.z) * 0.5f, (inset.y - inset.w) * 0.5f},
                 {-(inset.x + inset.z), -(inset.y + inset.w)});
}

Image& AddImage(RectTransform& rect, const Sprite& sprite, const glm::vec4& color) {
    Image& image = rect.GetGameObject().AddComponent<Image>();
    image.SetSprite(sprite);
    image.SetColor(color);
    return image;
}

Text& AddText(RectTransform& rect, std::string text, float size, const glm::vec4& color,
              TextAnchor alignment) {
    Text& t = rect.GetGameObject().AddComponent<Text>();
    t.SetText(std::move(text));
    t.SetFontSize(size);
    t.SetColor(color);
    t.SetAlignment(alignment);
    t.SetWrap(false);
    // Labels stay out of pointer hit tests, so a press on the PLAY text reaches the face that
    // carries the Button.
    t.SetRaycastTarget(false);
    return t;
}

}  // namespace

// Laid out at the 720 x 1280 reference and fitted to the screen's width, as portrait phone
// screens are: the panel's row of widgets always fits, taller screens get more sky.
void LookBookScene::BuildUi() {
    UiSpriteRegistry::Entry chip;
    chip.sprite = {kChipId, "Chip", glm::vec2(48.0f), glm::vec4(16.0f)};
    chip.cornerRadius = 16.0f;
    // Must come before the chip row at the end, which looks this sprite up by its id.
    _uiSprites->Add(chip);
    const UiSpriteRegistry& sprites = *_uiSprites;
    const Sprite panel = sprites.Panel(), round = sprites.Circle();
    Scene& scene = *_uiScene;
    _canvas = &CreateCanvas(scene, "LookBookCanvas");
    // Zero means the width alone sets the scale: on a screen 1080 wide, a canvas unit is 1080 /
    // 720 = 1.5 pixels at any height.
    _canvas->SetMatchWidthOrHeight(0.0f);
    RectTransform& root = _canvas->GetRectTransform();

    // Top bar: level badge and coin counter, each a pill over its shadow.
    const auto badge = [&](const char* name, glm::vec2 corner, glm::vec2 position) {
        // `corner` serves as both anchors and pivot, so `position` is the gap between matching
        // corners, and the badge on the right needs a negative x.
        RectTransform& r = Child(scene, root, name, corner, corner, corner, position, {227, 77});
        // Added before the face because later siblings draw on top; only the 5 units it is shifted
        // down remain visible.
        AddImage(Child(scene, r, "Shadow", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -5}, {0, 0}), round,
                 kShade);
        AddImage(Fill(scene, r, "Face"), round, kWhite);
        return &r;
    };
    RectTransform* level = badge("LevelBadge", {0, 1}, {32, -27});
    AddText(Fill(scene, *level, "Label"), "LEVEL 12", 37, kInk, TextAnchor::MiddleCenter);
    RectTransform* coins = badge("CoinBadge", {1, 1}, {-32, -27});
    // The right inset of 19 keeps the right-aligned text clear of the pill's rounded end.
    AddText(Fill(scene, *coins, "Label", {0, 0, 19, 0}), "1250 <sprite=0/>", 37, kInk,
            TextAnchor::MiddleRight);

    // A dissolving card: a framed star eaten away by noise with a glowing edge.
    RectTransform& card =
        Child(scene, root, "Card", {1, 1}, {1, 1}, {1, 1}, {-32, -181}, {149, 149});
    // Card and star share one dissolve factor, so they are eaten away to the same degree.
    AddImage(card, sprites.Panel(), kPurple).SetDissolveFactor(0.45f);
    RectTransform& star =
        Child(scene, card, "Star", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {107, 107});
    AddImage(star, sprites.Get(SpriteIcon::Star), kWhite).SetDissolveFactor(0.45f);

    // Bottom panel (9-slice) with the widgets, over its shadow.
    AddImage(Child(scene, root, "PanelShadow", {0, 0}, {1, 0}, {0.5f, 0}, {0, 21}, {-54, 363}),
             panel, kShade)
        .SetType(Image::Type::Sliced);
    RectTransform& box =
        Child(scene, root, "Panel", {0, 0}, {1, 0}, {0.5f, 0}, {0, 29}, {-54, 363});
    AddImage(box, panel, {1.0f, 1.0f, 1.0f, 0.92f}).SetType(Image::Type::Sliced);
    const auto at = [&](RectTransform& parent, const char* name, glm::vec2 position,
                        glm::vec2 size) -> RectTransform& {
        // Positions are measured from the parent's lower left corner to the child's. The panel is
        // 720 - 54 = 666 units wide, which bounds the x values below.
        return Child(scene, parent, name, {0, 0}, {0, 0}, {0, 0}, position, size);
    };

    // PLAY button: a pill face over a darker lip, with a label and the play icon.
    RectTransform& play = at(box, "PlayButton", {173, 232}, {320, 99});
    AddImage(Fill(scene, play, "Lip"), round, kOrangeDark);
    RectTransform& face = Fill(scene, play, "Face", {0, 8, 0, 0});
    AddImage(face, round, kOrange);
    // The Button sits on the face, not on the outer rect, so the lip is not part of it.
    face.GetGameObject().AddComponent<Button>();
    AddText(Fill(scene, face, "Label"), "PLAY <sprite=9/>", 45, kWhite, TextAnchor::MiddleCenter);

    // Slider: track, fill and a knob, driven by the Slider's value.
    RectTransform& slider = at(box, "Slider", {48, 171}, {400, 48});
    const auto bar = [&](const char* name) -> RectTransform& {
        return Child(scene, slider, name, {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 21});
    };
    AddImage(bar("Track"), round, kTrack);
    RectTransform& fill = bar("Fill");
    AddImage(fill, round, kBlue);
    RectTransform& handle =
        Child(scene, slider, "Handle", {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {48, 48});
    AddImage(handle, round, kBlueDark);
    AddImage(Fill(scene, handle, "Inner", glm::vec4(5.5f)), round, kWhite);
    // The scene owns the component; the raw pointer is kept for DrawUi and is valid only while
    // _uiScene lives.
    _slider = &slider.GetGameObject().AddComponent<Slider>();
    _slider->SetFillRect(&fill);
    _slider->SetHandleRect(&handle);

    // A white icon tinted with the ink colour, as the sound toggle's label.
    AddImage(at(box, "SoundIcon", {451, 171}, {53, 53}), sprites.Get(SpriteIcon::Sound), kInk);

    // Toggle: a grey pill, a green pill shown while on, and a knob on the "on" side.
    RectTransform& toggle = at(box, "Toggle", {507, 171}, {120, 53});
    AddImage(toggle, round, kGrey);
    Image& on = AddImage(Fill(scene, toggle, "On"), round, kGreen);
    _toggleKnob = &Child(scene, toggle, "Knob", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-5, 0}, {43, 43});
    AddImage(*_toggleKnob, round, kWhite);
    _toggle = &toggle.GetGameObject().AddComponent<Toggle>();
    _toggle->SetGraphic(&on);
    // Sets the starting state without running change callbacks.
    _toggle->SetIsOnWithoutNotify(true);

    // A text with an inline coin sprite, and a row of icons on chips.
    AddText(at(box, "Hint", {27, 93}, {613, 59}), "Collect 50 <sprite=0/> to open the chest!", 32,
            kInk, TextAnchor::MiddleCenter);
    for (int i = 0; i < 10; ++i) {
        RectTransform& c =
            at(box, "Chip", {29.3f + 61.33f * static_cast<float>(i), 21.3f}, {58.7f, 58.7f});
        // The tenth chip starts at 29.3 + 9 * 61.33 = 581.27 and ends near 640, inside the
        // 666-wide panel.
        AddImage(c, sprites.GetId(kChipId), kChip);
        RectTransform& icon = Fill(scene, c, "Icon", glm::vec4(2.7f));
        // Takes every second sprite, 1, 3, 5 and so on, wrapping at the end of the atlas, which
        // must not be empty because the modulo divides by its count.
        AddImage(icon, sprites.GetId((i * 2 + 1) % _sprites->Count()), kWhite);
    }
}

// Screen size and widget changes come first, then the layout rebuild, then the draw; drawing
// before the rebuild would show outdated positions.
void LookBookScene::DrawUi(IRenderer& renderer, const glm::ivec2& viewport, int frame) {
    _canvas->SetScreenSize(glm::vec2(viewport));
    // Swings between 0.10 and 0.60, starting from 0.35 at frame 0, with a period of about 126
    // frames.
    _slider->SetValueWithoutNotify(0.35f + 0.25f * std::sin(static_cast<float>(frame) * 0.05f));
    // Anchor, pivot and the sign of the offset switch together, which keeps the knob 5 units
    // inside either end: it spans 72 to 115 of the 120 units when on, and 5 to 48 when off.
    const float side = _toggle->IsOn() ? 1.0f : 0.0f;
    _toggleKnob->SetAnchors({side, 0.5f}, {side, 0.5f});
    _toggleKnob->SetPivot({side, 0.5f});
    _toggleKnob->SetAnchoredPosition({_toggle->IsOn() ? -5.0f : 5.0f, 0.0f});
    LayoutRebuilder::RebuildPending();
    _ui->Draw(*_uiScene, renderer);
}

}  // namespace Engine
