/*
 * Drives a real game scene for screenshot scripts. ShotHost owns what outlasts one game, namely
 * the window, renderer, view and publisher kit, and lends them to each Session by reference, so a
 * session must be destroyed before its host. A Session owns the store, input, audio, scene and
 * game of one playthrough. Its waits, taps and drags all advance through Frames, and they are
 * bounded by frame counts, so a script that goes astray gets a false result or moves on instead of
 * hanging.
 */
#pragma once
// ShotSession: one game on an in-memory store, stepped in fixed frames and drawn to a window,
// with a scripted finger and screenshots; the tools that photograph the game share it.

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
#include "game/character/CharacterAgent.h"
#include "game/character/CharacterImmortalityService.h"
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

namespace ShotTools {

using State = Zorbit::MainStateMachine::State;

class Session {
public:
    Session(Engine::Window& window, Engine::IRenderer& renderer, Zorbit::GameView& view,
            Platform::PublisherKit& kit, std::filesystem::path out, int startLevel)
        : _window(window), _renderer(renderer), _view(view), _kit(kit), _out(std::move(out)) {
        // The input is wired to the scripted pointer before the game exists, so the scene never
        // starts on an input without a source.
        _input.SetSource(&_pointer);
        _input.SetScreenSize(window.DrawableSize());
        // The level has to be in the store before the scene is built and started. With 0 or less
        // the key stays unset.
        if (startLevel > 0) _store.SetInt("CURRENTLEVEL", startLevel);
        _game = std::make_unique<Zorbit::GameScene>(
            _scene, _store, _input, _audio,
            Zorbit::LoadGameContent(Zorbit::ContentFiles(Zorbit::FindContentRoot())), &kit);
        _game->Start();
    }
    // The game was built on the scene, store, input and audio, so it goes while they still exist,
    // even if the members are reordered.
    ~Session() { _game.reset(); }

    // Draws after each step, so the picture belongs to the state just reached.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Engine::HeadlessLoop::Step(_scene);
            _view.Render(_scene, _renderer);
            _window.Present();
        }
    }
    // The state is tested before each step: if it already holds, no frame runs. The final test
    // counts an arrival on the very last allowed frame.
    bool Until(State state, int frames) {
        for (int i = 0; i < frames && _game->Flow().CurrentState() != state; ++i) Frames(1);
        return _game->Flow().CurrentState() == state;
    }
    // Adverts are watched to their end and then closed, as a patient player would.
    void CloseFinishedAdvert() {
        // Does nothing until an advert has been watched through, so it can be called after every
        // frame.
        if (_kit.Overlay().WatchedToTheEnd()) _kit.CloseAd();
    }
    bool UntilClosingAdverts(State state, int frames) {
        for (int i = 0; i < frames && _game->Flow().CurrentState() != state; ++i) {
            Frames(1);
            CloseFinishedAdvert();
        }
        return _game->Flow().CurrentState() == state;
    }
    // Steps until the pointer has played the tap out, ten frames at most, so that the next gesture
    // starts from an idle finger.
    void Tap(glm::vec2 at) {
        _pointer.Tap(at);
        for (int i = 0; i < 10 && !_pointer.IsIdle(); ++i) Frames(1);
    }
    void Immortal() {
        _game->Container().Resolve<Zorbit::CharacterImmortalityService>().EnableGameImmortal();
    }
    // The widget's object must carry a RectTransform. Tapping the centre of its screen rectangle
    // works wherever the layout has put it.
    void TapOn(const Engine::Component& widget) {
        Tap(widget.GetGameObject().GetComponent<Engine::RectTransform>()->ScreenRect().Center());
    }
    // Taps the first button of the result screen; false (and a line) when it shows none.
    bool TapResultButton() {
        auto* button = Canvas().Result->GetGameObject().GetComponentInChildren<Engine::Button>();
        if (!button) {
            std::fprintf(stderr, "the result screen shows no button\n");
            return false;
        }
        TapOn(*button);
        // True means that the tap was sent, not that the game has left the screen; follow with
        // Until to learn that.
        return true;
    }
    // Screen fractions from the bottom left.
    glm::vec2 At(float x, float y) const {
        // On a 720 by 1280 window, At(0.5, 0.35) gives the point 360, 448.
        const glm::vec2 size(_window.DrawableSize());
        return {size.x * x, size.y * y};
    }
    // Queues the whole gesture, then steps until it is over. The four frames beyond the drag leave
    // room for the press and release: a 20-frame drag gets at most 24.
    void Drag(glm::vec2 from, glm::vec2 to, int frames) {
        _pointer.Press(from).DragTo(to, frames).Release();
        for (int i = 0; i < frames + 4 && !_pointer.IsIdle(); ++i) Frames(1);
    }
    bool Shot(const std::string& name) {
        Engine::PixelImage image;
        const std::string path = (_out / name).string();
        // A failed readback skips the write, so no picture is made from an unfilled image. Either
        // way the line below tells the path and the game's state.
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
        // The offset is not turned with the runner: 0.9 goes along y and 0.3 along z whichever way
        // he faces.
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
    Platform::PublisherKit& _kit;
    std::filesystem::path _out;
    Engine::MemoryKeyValueStore _store;
    Engine::ScriptedPointer _pointer;
    Engine::InputSystem _input;
    Engine::AudioSystem _audio{Engine::AudioOutput::Silent};
    Engine::Scene _scene;
    // A pointer, because the game can be built only after the constructor body has wired the input
    // and filled the store.
    std::unique_ptr<Zorbit::GameScene> _game;
};

// The hidden window, its renderer, the game's view and a publisher kit writing its analytics to
// `out`/analytics.jsonl, set as the game's kit while the host lives.
class ShotHost {
public:
    // Works in order of need: the folder, the window with its GL context, then the renderer that
    // uses the context. Returns null with `error` filled when the window or the renderer cannot be
    // made.
    static std::unique_ptr<ShotHost> Create(const std::filesystem::path& out, std::string& error) {
        std::error_code ec;
        std::filesystem::create_directories(out, ec);
        Engine::WindowOptions options;
        options.hidden = true;
        // Without vsync, Present need not wait for a display refresh, so long waits in a script
        // pass quickly.
        options.vsync = false;
        options.maxFramesPerSecond = 0.0;
        std::unique_ptr<Engine::Window> window = Engine::Window::Create(options, &error);
        if (!window) return nullptr;
        std::unique_ptr<Engine::GlRenderer> renderer = Engine::GlRenderer::Create(&error);
        if (!renderer) {
            error = "renderer: " + error;
            return nullptr;
        }
        // Removed before the kit is built, so that the file holds this run's analytics only. A
        // file that is not there is no error.
        std::filesystem::remove(out / "analytics.jsonl", ec);
        // Plain new, because make_unique cannot reach the private constructor.
        return std::unique_ptr<ShotHost>(new ShotHost(std::move(window), std::move(renderer), out));
    }
    // Runs before the members are destroyed, so the game's kit pointer is put back while `_kit` is
    // still alive.
    ~ShotHost() { Zorbit::DVR::SetKit(_previousKit); }

    // A new game starting at level index `startLevel` (0: a fresh install).
    std::unique_ptr<Session> NewSession(int startLevel) {
        // Sessions of one host share its kit, so what the kit holds, such as an open advert,
        // carries over to the next session.
        return std::make_unique<Session>(*_window, *_renderer, _view, _kit, _out, startLevel);
    }
    Platform::PublisherKit& Kit() { return _kit; }

private:
    ShotHost(std::unique_ptr<Engine::Window> window, std::unique_ptr<Engine::GlRenderer> renderer,
             const std::filesystem::path& out)
        : _window(std::move(window)),
          _renderer(std::move(renderer)),
          _out(out),
          _kit(KitOptions(out)) {
        // The address of `_kit` is handed out below, so the host must stay where it is; moving the
        // unique_ptr from Create leaves the object in place.
        _kit.AttachToFrame();
        _previousKit = Zorbit::DVR::SetKit(&_kit);
    }
    static Platform::PublisherKitOptions KitOptions(const std::filesystem::path& out) {
        Platform::PublisherKitOptions options;
        options.dataDir = out;
        return options;
    }

    // Declared first so that the renderer and the view go before the window's GL context.
    std::unique_ptr<Engine::Window> _window;
    std::unique_ptr<Engine::GlRenderer> _renderer;
    Zorbit::GameView _view{""};
    std::filesystem::path _out;
    Platform::PublisherKit _kit;
    Platform::IPublisherKit* _previousKit = nullptr;
};

}  // namespace ShotTools
