/*
 * Draws a scene together with its UI, and sets up the font, sprites and renderers this takes. The
 * assets can be loaded beforehand and moved in, or loaded from a font path by the constructor.
 * Render notes the current scene so that the UI pass, called back by the scene renderer, knows
 * what to draw.
 */
#include "game/core/GameView.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Font.h"
#include "engine/render/FontTextMeasurer.h"
#include "engine/render/IRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/UiRenderer.h"
#include "engine/render/UiSpriteRegistry.h"
#include "engine/ui/Text.h"
#include "game/content/SharedFont.h"
#include "game/core/StartupTrace.h"
#include "game/ui/ShopHeadIcons.h"

namespace Zorbit {

namespace {
constexpr int kSpriteCellSize = 128;
}  // namespace

// Defined here, where SpriteAtlas is a complete type, as destroying the owned atlas requires.
GameViewAssets::GameViewAssets() = default;
GameViewAssets::~GameViewAssets() = default;
GameViewAssets::GameViewAssets(GameViewAssets&&) noexcept = default;
GameViewAssets& GameViewAssets::operator=(GameViewAssets&&) noexcept = default;

GameViewAssets GameViewAssets::Load(const std::string& fontPath) {
    GameViewAssets assets;
    assets.font = SharedFont(fontPath);
    assets.atlas = PaintAtlas();
    return assets;
}

std::unique_ptr<Engine::SpriteAtlas> GameViewAssets::PaintAtlas() {
    return Engine::SpriteAtlas::Generate(kSpriteCellSize);
}

GameView::GameView(const std::string& fontPath) : GameView(GameViewAssets::Load(fontPath)) {}

GameView::GameView(GameViewAssets assets)
    : _font(std::move(assets.font)), _atlas(std::move(assets.atlas)) {
    if (_font) {
        _measurer = std::make_unique<Engine::FontTextMeasurer>(*_font);
        // The measurer is global to Text, so the destructor has to take it back.
        Engine::Text::SetMeasurer(_measurer.get());
    } else {
        Engine::Log::Warning("GameView: no font found, text is left out");
    }
    // Covers assets handed over without an atlas.
    if (!_atlas) _atlas = GameViewAssets::PaintAtlas();
    // Order matters: the registry refers to the atlas, and the UI renderer to the registry and the
    // measurer, which is null without a font.
    _sprites = std::make_unique<Engine::UiSpriteRegistry>(*_atlas);
    _ui = std::make_unique<Engine::UiRenderer>(*_sprites, _measurer.get());
    _sceneRenderer = std::make_unique<Engine::SceneRenderer>();
    _sceneRenderer->SetUiPass([this](Engine::IRenderer& r, const Engine::Camera&) {
        if (_drawing) _ui->Draw(*_drawing, r);
    });
}

GameView::~GameView() {
    // Cleared only if it is still this view's own, so a measurer set since by another view stays
    // in place.
    if (_measurer && &Engine::Text::Measurer() == _measurer.get()) {
        Engine::Text::SetMeasurer(nullptr);
    }
}

void GameView::Render(Engine::Scene& scene, Engine::IRenderer& renderer) {
    // The shop's head icons: those this frame shows, and one more on each frame after the first,
    // so the first frame does not wait for them.
    BakeShopHeadIcons(scene, renderer, *_sprites, _shopIcons, _framesDrawn > 0);
    _drawing = &scene;
    _sceneRenderer->Render(scene, renderer);
    _drawing = nullptr;
    if (_framesDrawn == 0) StartupTrace::Mark("first frame drawn");
    // Raised at the end, so the count is still 0 throughout the first frame, which holds back the
    // extra icon until the second.
    ++_framesDrawn;
}

}  // namespace Zorbit
