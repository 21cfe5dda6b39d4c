#pragma once
// GameView: what a windowed run draws each frame: the game scene through its main camera, then
// the screens on top. It holds the font (the process's SharedFont, which also measures every UI
// text while the view lives), and owns the generated sprite atlas, the UI renderer and the
// shop's head icons drawn for its scenes (over the first frames, see ShopHeadIcons).

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class FontTextMeasurer;
class Font;
class IRenderer;
class RenderTarget;
class Scene;
class SceneRenderer;
class SpriteAtlas;
class UiRenderer;
class UiSpriteRegistry;
}  // namespace Engine

namespace Zorbit {

// What a view needs that takes a while to make but no GL context: the baked font (SharedFont)
// and the painted sprite atlas. Both may be made on worker threads (PaintAtlas shares nothing;
// SharedFont only with its other users). A view given no atlas paints its own.
struct GameViewAssets {
    std::shared_ptr<const Engine::Font> font;
    std::unique_ptr<Engine::SpriteAtlas> atlas;

    static GameViewAssets Load(const std::string& fontPath);
    static std::unique_ptr<Engine::SpriteAtlas> PaintAtlas();

    GameViewAssets();
    ~GameViewAssets();
    GameViewAssets(GameViewAssets&&) noexcept;
    GameViewAssets& operator=(GameViewAssets&&) noexcept;
};

class GameView {
public:
    // Text is left out (one warning) when no font can be loaded.
    explicit GameView(const std::string& fontPath);
    explicit GameView(GameViewAssets assets);
    ~GameView();
    GameView(const GameView&) = delete;
    GameView& operator=(const GameView&) = delete;

    void Render(Engine::Scene& scene, Engine::IRenderer& renderer);

private:
    std::shared_ptr<const Engine::Font> _font;
    std::unique_ptr<Engine::FontTextMeasurer> _measurer;
    std::unique_ptr<Engine::SpriteAtlas> _atlas;
    std::unique_ptr<Engine::UiSpriteRegistry> _sprites;
    std::unique_ptr<Engine::UiRenderer> _ui;
    std::unique_ptr<Engine::SceneRenderer> _sceneRenderer;
    Engine::Scene* _drawing = nullptr;  // the scene of the frame being drawn
    int _framesDrawn = 0;
    // The shop's head icons of every scene drawn so far; the sprites point at them.
    std::vector<std::unique_ptr<Engine::RenderTarget>> _shopIcons;
};

}  // namespace Zorbit
