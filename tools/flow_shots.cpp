// flow_shots: plays the game's flow with a scripted finger in an offscreen window and writes a
// screenshot at each step (main menu, fly-over, run, level end, result, the next menu, a fight
// level, the shop, the settings), so the look of every screen can be checked without a device.
//
//   flow_shots OUTDIR        (SDL_VIDEODRIVER=offscreen gives a GL context without a display)
//
// Progress lives in memory; the remote tuning is the built-in one; the publisher kit writes its
// analytics to OUTDIR/analytics.jsonl. Exit status 0 when every shot was written, 1 otherwise.

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/host/HeadlessLoop.h"
#include "engine/host/Window.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedPointer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/PixelImage.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/character/Character.h"
#include "game/character/CharacterImmortalityService.h"
#include "game/character/CharacterAgent.h"
#include "game/character/CharcterService.h"
#include "game/content/ContentFiles.h"
#include "game/content/GameContent.h"
#include "game/core/GameScene.h"
#include "game/core/GameView.h"
#include "game/core/MainCanvas.h"
#include "game/core/MainStateMachine.h"
#include "game/storage/DVR.h"
#include "game/track/SandWallTrigger.h"
#include "game/ui/ResultScreenUI.h"
#include "game/ui/SettingsButtonUI.h"
#include "game/ui/ShopButtonUI.h"
#include "platform/publisher/PublisherKit.h"

namespace {

using State = Zorbit::MainStateMachine::State;

class Session {
public:
    Session(Engine::Window& window, Engine::IRenderer& renderer, Zorbit::GameView& view,
            Platform::PublisherKit& kit, std::filesystem::path out, int startLevel)
        : _window(window), _renderer(renderer), _view(view), _out(std::move(out)) {
        _input.SetSource(&_pointer);
        _input.SetScreenSize(window.DrawableSize());
        if (startLevel > 0) _store.SetInt("CURRENTLEVEL", startLevel);
        _game = std::make_unique<Zorbit::GameScene>(
            _scene, _store, _input, _audio,
            Zorbit::LoadGameContent(Zorbit::ContentFiles(Zorbit::FindContentRoot())), &kit);
        _game->Start();
    }
    ~Session() { _game.reset(); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Engine::HeadlessLoop::Step(_scene);
            _view.Render(_scene, _renderer);
            _window.Present();
        }
    }
    bool Until(State state, int frames) {
        for (int i = 0; i < frames && _game->Flow().CurrentState() != state; ++i) Frames(1);
        return _game->Flow().CurrentState() == state;
    }
    void Tap(glm::vec2 at) {
        _pointer.Tap(at);
        for (int i = 0; i < 10 && !_pointer.IsIdle(); ++i) Frames(1);
    }
    void Immortal() {
        _game->Container().Resolve<Zorbit::CharacterImmortalityService>().EnableGameImmortal();
    }
    void TapOn(const Engine::Component& widget) {
        Tap(widget.GetGameObject().GetComponent<Engine::RectTransform>()->ScreenRect().Center());
    }
    // Taps the first button of the result screen; false (and a line) when it shows none.
    bool TapResultButton() {
        auto* button = Canvas().Result->GetGameObject().GetComponentInChildren<Engine::Button>();
        if (!button) {
            std::fprintf(stderr, "flow_shots: the result screen shows no button\n");
            return false;
        }
        TapOn(*button);
        return true;
    }
    // Screen fractions from the bottom left.
    glm::vec2 At(float x, float y) const {
        const glm::vec2 size(_window.DrawableSize());
        return {size.x * x, size.y * y};
    }
    void Drag(glm::vec2 from, glm::vec2 to, int frames) {
        _pointer.Press(from).DragTo(to, frames).Release();
        for (int i = 0; i < frames + 4 && !_pointer.IsIdle(); ++i) Frames(1);
    }
    bool Shot(const std::string& name) {
        Engine::PixelImage image;
        const std::string path = (_out / name).string();
        const bool ok = _renderer.ReadPixels(image) && image.WritePng(path);
        std::printf("%s %s (%s)\n", ok ? "wrote" : "FAILED", path.c_str(),
                    std::string(Zorbit::ToString(*_game->Flow().CurrentState())).c_str());
        return ok;
    }
    Zorbit::GameScene& Game() { return *_game; }
    // A sand wall on the runner's body: the next physics step ends the run.
    void SandWallOnTheRunner() {
        auto& runner = _game->Container().Resolve<Zorbit::CharcterService>();
        Engine::GameObject& wall = _scene.CreateGameObject("SandWall");
        wall.GetTransform().SetPosition(runner.Character()->GetTransform().Position() +
                                        glm::vec3(0.0f, 0.9f, 0.3f));
        wall.AddComponent<Engine::BoxCollider>(glm::vec3(0.0f), glm::vec3(1.0f));
        wall.AddComponent<Zorbit::SandWallTrigger>();
    }
    Zorbit::MainCanvas& Canvas() { return _game->Canvas(); }
    Zorbit::CharacterAgent& Agent() {
        return *_game->Container().Resolve<Zorbit::CharcterService>().Agent();
    }

private:
    Engine::Window& _window;
    Engine::IRenderer& _renderer;
    Zorbit::GameView& _view;
    std::filesystem::path _out;
    Engine::MemoryKeyValueStore _store;
    Engine::ScriptedPointer _pointer;
    Engine::InputSystem _input;
    Engine::AudioSystem _audio{Engine::AudioOutput::Silent};
    Engine::Scene _scene;
    std::unique_ptr<Zorbit::GameScene> _game;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: flow_shots OUTDIR\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    Engine::WindowOptions options;
    options.hidden = true;
    options.vsync = false;
    options.maxFramesPerSecond = 0.0;
    std::string error;
    std::unique_ptr<Engine::Window> window = Engine::Window::Create(options, &error);
    if (!window) {
        std::fprintf(stderr, "flow_shots: %s\n", error.c_str());
        return 1;
    }
    bool ok = true;
    {
        std::unique_ptr<Engine::GlRenderer> renderer = Engine::GlRenderer::Create(&error);
        if (!renderer) {
            std::fprintf(stderr, "flow_shots: renderer: %s\n", error.c_str());
            return 1;
        }
        Zorbit::GameView view("");
        Platform::PublisherKitOptions kitOptions;
        kitOptions.dataDir = out;
        std::filesystem::remove(out / "analytics.jsonl", ec);
        Platform::PublisherKit kit(kitOptions);
        kit.AttachToFrame();
        Platform::IPublisherKit* previousKit = Zorbit::DVR::SetKit(&kit);
        {
            // The first level: menu, fly-over, run, final track, result, the next menu.
            Session s(*window, *renderer, view, kit, out, 0);
            s.Frames(60);
            ok &= s.Shot("01-menu.png");
            s.Tap(s.At(0.5f, 0.35f));
            s.Frames(50);
            ok &= s.Shot("02-fly-over.png");
            ok &= s.Until(State::Game, 400);
            s.Drag(s.At(0.5f, 0.3f), s.At(0.7f, 0.3f), 20);
            s.Frames(60);
            ok &= s.Shot("03-run.png");
            s.Agent().MoveForward(1.0e6f);
            s.Frames(30);
            ok &= s.Shot("04-final-track.png");
            ok &= s.Until(State::Result, 200);
            s.Frames(60);
            ok &= s.Shot("05-result.png");
            ok &= s.TapResultButton();
            ok &= s.Until(State::MainMenu, 10);
            s.Frames(60);
            ok &= s.Shot("06-next-menu.png");
            s.TapOn(*s.Canvas().SettingsButton);
            s.Frames(40);
            ok &= s.Shot("07-settings.png");
        }
        {
            // A fight level: the arena, then the result; then the shop from the menu.
            // Nobody steers: the runner cannot be caught, so he sprays a crowd on his way.
            Session s(*window, *renderer, view, kit, out, 6);
            s.Frames(60);
            s.Tap(s.At(0.5f, 0.35f));
            ok &= s.Until(State::Game, 400);
            s.Immortal();
            ok &= s.Until(State::FightPrepare, 60 * 40);
            s.Frames(20);
            ok &= s.Shot("08-fight-prepare.png");
            ok &= s.Until(State::Fight, 60 * 5);
            s.Frames(90);
            ok &= s.Shot("08b-fight.png");
            ok &= s.Until(State::Result, 60 * 60);
            s.Frames(60);
            ok &= s.Shot("09-fight-result.png");
            ok &= s.TapResultButton();
            ok &= s.Until(State::MainMenu, 10);
            // The interstitial after a won level: closable once its countdown has run.
            s.Frames(30);
            ok &= s.Shot("10-after-level-interstitial.png");
            s.Frames(200);
            ok &= kit.CloseAd();
            s.Frames(30);
            s.TapOn(*s.Canvas().ShopButton);
            s.Frames(40);
            ok &= s.Shot("11-shop.png");
        }
        {
            // The second level lost on a sand wall: the failed result and the interstitial.
            Session s(*window, *renderer, view, kit, out, 1);
            s.Frames(60);
            s.Tap(s.At(0.5f, 0.35f));
            ok &= s.Until(State::Game, 400);
            s.Frames(30);
            s.SandWallOnTheRunner();
            ok &= s.Until(State::Result, 10);
            s.Frames(30);
            ok &= s.Shot("12-failed-with-interstitial.png");
            s.Frames(200);
            ok &= s.Shot("13-interstitial-closable.png");
            ok &= kit.CloseAd();
            s.Frames(60);
            ok &= s.Shot("14-failed-result.png");
        }
        Zorbit::DVR::SetKit(previousKit);
    }
    if (!ok) std::fprintf(stderr, "flow_shots: the flow did not go as scripted\n");
    return ok ? 0 : 1;
}
