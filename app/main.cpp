// zorbit: the game's executable. Reads the command line, then runs one of:
// - the game in a window (the default; --window WxH for its size), through the real-time loop
//   with input, audio, the key-value store and the app lifecycle live;
// - the game headless (--headless), in fixed 1/60 s steps, for --frames N frames;
// - the look-book (--lookbook), the renderer's visual check;
// - the content check (--validate-content): one line per problem, then a summary;
// - the autoplay bot (--autoplay N), headless or in a window: N levels, one line per level.
// A run reads and checks the content before the game starts (a windowed run on a worker while
// its window opens, StartupTask) and refuses content with problems.
//
// With ZORBIT_STARTUP_TIMES set in the environment, a windowed run prints one line on stderr
// per step of its start-up (StartupTrace), and one when its first frame is presented and the
// main menu takes touches (StartupTimes).
//
// Exit status: 0 done, 1 the run failed (no GL context, a file that could not be
// written), 2 bad command line or unusable path.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/host/HeadlessLoop.h"
#include "engine/host/HostPlatform.h"
#include "engine/host/IHostWindow.h"
#include "engine/host/LookBook.h"
#include "engine/host/RealtimeLoop.h"
#include "engine/host/UserDataFolder.h"
#include "engine/host/Window.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedPointer.h"
#include "engine/render/Font.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/PixelImage.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/storage/DeviceKeyValueStore.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "framework/debug/FPSDisplay.h"
#include "game/autoplay/AutoplayBot.h"
#include "game/autoplay/HeadlessAutoplay.h"
#include "game/content/ContentFiles.h"
#include "game/content/ContentProblem.h"
#include "game/content/GameContent.h"
#include "game/content/SharedFont.h"
#include "game/core/GameScene.h"
#include "game/core/GameView.h"
#include "game/core/LaunchOptions.h"
#include "game/core/MainStateMachine.h"
#include "game/core/StartupTrace.h"
#include "game/debug/ConsoleDebugPanel.h"
#include "game/debug/ConsoleDebugService.h"
#include "game/storage/DVR.h"
#include "game/storage/GameStorage.h"
#include "platform/publisher/PublisherKit.h"

#include "app/PageProbe.h"
#include "app/StartupTask.h"

namespace fs = std::filesystem;

namespace {

constexpr int kBadInput = 2;
constexpr int kRunFailed = 1;
constexpr int kHeadlessDefaultFrames = 60;

int Fail(int status, const std::string& message) {
    std::fprintf(stderr, "zorbit: %s\n", message.c_str());
    return status;
}

// Checks the paths of the command line before anything starts, so that a long run does
// not end on a path that could never have worked. Empty when all are usable.
std::string CheckPaths(const Zorbit::LaunchOptions& o) {
    std::error_code ec;
    if (!o.fontPath.empty() && !fs::is_regular_file(o.fontPath, ec)) {
        return "--font: no font file at '" + o.fontPath + "'";
    }
    if (!o.remoteConfigPath.empty() && fs::exists(o.remoteConfigPath, ec) &&
        !fs::is_regular_file(o.remoteConfigPath, ec)) {
        return "--remote-config: '" + o.remoteConfigPath + "' is not a file";
    }
    if (!o.screenshotPath.empty()) {
        const fs::path shot(o.screenshotPath);
        if (fs::is_directory(shot, ec))
            return "--screenshot: '" + o.screenshotPath + "' is a folder";
        const fs::path parent = shot.parent_path();
        if (!parent.empty() && !fs::is_directory(parent, ec)) {
            return "--screenshot: no folder '" + parent.string() + "' to write into";
        }
    }
    if (!o.dataDir.empty()) {
        if (fs::exists(o.dataDir, ec) && !fs::is_directory(o.dataDir, ec)) {
            return "--data-dir: '" + o.dataDir + "' is not a folder";
        }
        fs::create_directories(o.dataDir, ec);
        if (ec) return "--data-dir: cannot create '" + o.dataDir + "': " + ec.message();
    }
    return {};
}

// What every run of the game keeps beside the scene: its saves and the publisher kit, which
// also serves the remote tuning while it lives. With no data folder the store lives in memory
// and the kit writes no files.
struct AppServices {
    std::unique_ptr<Engine::IKeyValueStore> store;
    std::unique_ptr<Platform::PublisherKit> kit;
    Platform::IPublisherKit* previousKit = nullptr;

    // The saves of `dataFolder` (OpenStore may run on a worker: it shares nothing).
    static std::unique_ptr<Engine::IKeyValueStore> OpenStore(const fs::path& dataFolder) {
        if (dataFolder.empty()) return std::make_unique<Engine::MemoryKeyValueStore>();
        return Engine::OpenDeviceKeyValueStore(dataFolder / "progress.db");
    }

    AppServices(const fs::path& dataFolder, const std::string& remoteConfigPath)
        : AppServices(OpenStore(dataFolder), dataFolder, remoteConfigPath) {}
    AppServices(std::unique_ptr<Engine::IKeyValueStore> opened, const fs::path& dataFolder,
                const std::string& remoteConfigPath)
        : store(std::move(opened)) {
        Platform::PublisherKitOptions kitOptions;
        kitOptions.dataDir = dataFolder;
        kitOptions.remoteConfigPath = remoteConfigPath;
        // A page's files live in memory and are gone with it: its analytics go to the console.
        kitOptions.analyticsToStandardOutput = Engine::Host::kIsBrowser;
        kit = std::make_unique<Platform::PublisherKit>(kitOptions);
        kit->AttachToFrame();
        previousKit = Zorbit::DVR::SetKit(kit.get());
    }
    ~AppServices() {
        Zorbit::DVR::SetKit(previousKit);
        store->Checkpoint();
    }
};

// The designers' data, read and checked before anything starts. Prints every problem and returns
// false when there is one: content with problems is not played.
bool LoadContent(Zorbit::GameContent& out) {
    const fs::path root = Zorbit::FindContentRoot();
    if (root.empty()) {
        std::fprintf(stderr, "zorbit: no content folder found (set ZORBIT_CONTENT_DIR)\n");
        return false;
    }
    out = Zorbit::LoadGameContent(Zorbit::ContentFiles(root));
    for (const Zorbit::ContentProblem& problem : out.Problems) {
        std::fprintf(stderr, "%s\n", problem.ToString().c_str());
    }
    if (out.Problems.empty()) return true;
    std::fprintf(stderr, "zorbit: %s\n", Zorbit::ContentSummary(out.Problems).c_str());
    return false;
}

int RunValidateContent() {
    const fs::path root = Zorbit::FindContentRoot();
    if (root.empty()) return Fail(kRunFailed, "no content folder found (set ZORBIT_CONTENT_DIR)");
    const std::vector<Zorbit::ContentProblem> problems =
        Zorbit::ValidateContent(Zorbit::ContentFiles(root));
    for (const Zorbit::ContentProblem& problem : problems) {
        std::printf("%s\n", problem.ToString().c_str());
    }
    std::printf("%s\n", Zorbit::ContentSummary(problems).c_str());
    return problems.empty() ? 0 : kRunFailed;
}

// One line on where the game stands, for the end of a run.
std::string Summary(Zorbit::GameScene& game) {
    const std::optional<Zorbit::MainStateMachine::State> state = game.Flow().CurrentState();
    return std::string("state ") + (state ? std::string(Zorbit::ToString(*state)) : "none") +
           ", level index " + std::to_string(game.Storage().CurrentLevel.Value()) + ", money " +
           std::to_string(game.Storage().Money.Value());
}

// The testers' tools of a windowed run: the console's entries in the debug window (F1,
// backquote or three fingers), with a switch for the frame-time label drawn over every frame.
// The window's hooks point into the game, so they are taken back before the game goes.
class DebugTools {
public:
    DebugTools(Engine::Window& window, Zorbit::GameScene& game, const Zorbit::LaunchOptions& o)
        : _window(window), _entries(game.Console().Entries()) {
        DEZ::FPSDisplay& fps = game.FrameTimeDisplay();
        Engine::GameObject& fpsObject = fps.GetGameObject();
        fpsObject.SetActive(o.fps);
        _entries.push_back(Zorbit::ConsoleHeading{"Tools"});
        _entries.push_back(Zorbit::ConsoleProperty<bool>{
            "FPSDisplay", [&fpsObject] { return fpsObject.ActiveSelf(); },
            [&fpsObject](bool on) { fpsObject.SetActive(on); }});
        _window.SetDebugPanel([this] { Zorbit::DrawConsoleEntries(_entries); });
        _window.SetDebugOverlay([&fps] {
            if (fps.GetGameObject().ActiveInHierarchy()) Zorbit::DrawFpsDisplay(fps);
        });
        if (o.console) _window.SetDebugUiVisible(true);
    }
    ~DebugTools() {
        _window.SetDebugPanel({});
        _window.SetDebugOverlay({});
    }
    DebugTools(const DebugTools&) = delete;
    DebugTools& operator=(const DebugTools&) = delete;

private:
    Engine::Window& _window;
    std::vector<Zorbit::ConsoleEntry> _entries;
};

int RunLookBook(const Zorbit::LaunchOptions& o) {
    Engine::LookBookOptions options;
    options.frames = o.frames.value_or(0);
    options.screenshotPath = o.screenshotPath;
    options.fontPath = o.fontPath;
    if (o.windowWidth) {
        options.width = *o.windowWidth;
        options.height = *o.windowHeight;
    }
    const Engine::LookBookResult result = Engine::RunLookBook(options);
    if (!result.ok) return Fail(kRunFailed, result.error);
    std::printf("zorbit: look-book rendered %d frames on %s, %.2f ms per frame\n",
                result.framesRendered, result.glDescription.c_str(),
                result.averageFrameMilliseconds);
    return 0;
}

// The autoplay bot's lines: one per level as it is reported, then a summary.
struct AutoplayTally {
    int levels = 0;
    int complete = 0;
    double seconds = 0.0;

    void Print(const Zorbit::LevelReport& report) {
        std::printf("autoplay: %s\n", report.ToString().c_str());
        std::fflush(stdout);
        ++levels;
        if (report.Complete()) ++complete;
        seconds += static_cast<double>(report.seconds);
    }
    void Summary(double wallSeconds) const {
        std::printf("autoplay: %d levels, %d complete, %.1f s simulated, %.2f s wall time\n",
                    levels, complete, seconds, wallSeconds);
    }
};

// The start-up clock of a windowed run: wraps the window the loop presents to and, at the first
// swap after which the main menu takes touches (its state is current; the touch is read at the
// next frame's event pump), prints when the first frame and that frame were presented: seconds
// of the monotonic clock, which a parent process reads too, and milliseconds since main().
class StartupTimes final : public Engine::IHostWindow {
public:
    StartupTimes(Engine::IHostWindow& window, std::function<bool()> menuInteractive)
        : _window(window), _menuInteractive(std::move(menuInteractive)) {}

    void PumpEvents(std::vector<Engine::HostEvent>& out) override { _window.PumpEvents(out); }
    void Present() override {
        _window.Present();
        if (_reported) return;
        const auto now = std::chrono::steady_clock::now();
        if (!_firstFrame) {
            _firstFrame = now;
            Zorbit::StartupTrace::Mark("first frame presented");
        }
        if (!_menuInteractive()) return;
        _reported = true;
        Zorbit::StartupTrace::Finish();
        std::fprintf(stderr,
                     "zorbit: startup: first frame presented at %.6f, main menu interactive at "
                     "%.6f (monotonic s); %.1f ms and %.1f ms after main()\n",
                     Seconds(*_firstFrame), Seconds(now), SinceMain(*_firstFrame), SinceMain(now));
    }
    void WaitForEvents(double maxSeconds) override { _window.WaitForEvents(maxSeconds); }
    void DrawOverlay() override { _window.DrawOverlay(); }
    glm::ivec2 Size() const override { return _window.Size(); }
    glm::ivec2 DrawableSize() const override { return _window.DrawableSize(); }
    bool DebugUiVisible() const override { return _window.DebugUiVisible(); }
    void SetDebugUiVisible(bool visible) override { _window.SetDebugUiVisible(visible); }

    static inline std::chrono::steady_clock::time_point MainStarted;

private:
    static double Seconds(std::chrono::steady_clock::time_point at) {
        return std::chrono::duration<double>(at.time_since_epoch()).count();
    }
    static double SinceMain(std::chrono::steady_clock::time_point at) {
        return std::chrono::duration<double, std::milli>(at - MainStarted).count();
    }

    Engine::IHostWindow& _window;
    std::function<bool()> _menuInteractive;
    std::optional<std::chrono::steady_clock::time_point> _firstFrame;
    bool _reported = false;
};

double WallSecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// What a windowed run prepares beside the window (StartupTask).
struct Preloaded {
    Zorbit::GameContent content;
    bool contentOk = false;
    std::shared_ptr<const Engine::Font> font;
};

int RunHeadlessAutoplay(const Zorbit::LaunchOptions& o) {
    Zorbit::GameContent content;
    if (!LoadContent(content)) return kRunFailed;
    const auto start = std::chrono::steady_clock::now();
    AppServices services(o.dataDir, o.remoteConfigPath);
    AutoplayTally tally;
    {
        Zorbit::HeadlessAutoplay autoplay(*services.store, std::move(content), services.kit.get());
        autoplay.Play(*o.autoplayLevels,
                      [&tally](const Zorbit::LevelReport& report) { tally.Print(report); });
    }
    tally.Summary(WallSecondsSince(start));
    return tally.levels == *o.autoplayLevels ? 0 : kRunFailed;
}

// "shot.png" and 3 give "shot-0003.png".
std::string NumberedShot(const std::string& path, int number) {
    const fs::path p(path);
    char counter[16];
    std::snprintf(counter, sizeof counter, "-%04d", number);
    return (p.parent_path() / (p.stem().string() + counter + p.extension().string())).string();
}

int RunHeadless(const Zorbit::LaunchOptions& o) {
    if (o.autoplayLevels) return RunHeadlessAutoplay(o);
    Zorbit::GameContent content;
    if (!LoadContent(content)) return kRunFailed;
    AppServices services(o.dataDir, o.remoteConfigPath);
    Engine::InputSystem input;  // no pointer: nobody touches the screen
    Engine::AudioSystem audio(Engine::AudioOutput::Silent);
    Engine::Scene scene;
    input.SetScreenSize(
        {Zorbit::LaunchOptions::kDefaultWindowWidth, Zorbit::LaunchOptions::kDefaultWindowHeight});
    Zorbit::GameScene game(scene, *services.store, input, audio, std::move(content),
                           services.kit.get());
    game.Start();
    const int run =
        Engine::HeadlessLoop::RunFrames(scene, o.frames.value_or(kHeadlessDefaultFrames));
    std::printf("zorbit: ran %d headless frames, %.2f s simulated; %s\n", run,
                static_cast<double>(Engine::Time::GetTime()), Summary(game).c_str());
    return 0;
}

int RunWindowed(const Zorbit::LaunchOptions& o) {
    using Zorbit::StartupTrace;
    StartupTrace::Mark("command line read");
    // The sound effects are synthesized beside the start-up, so they are ready before the
    // first touch; without threads each is made when it first plays.
    Engine::SoundBank::Shared().MakeInBackground();
    // The designers' data (with the font its labels share with the screens) and the screens'
    // sprite atlas are made on two workers while the window and its GL context are created.
    StartupTask<Preloaded> preload([&o] {
        Preloaded made;
        made.contentOk = LoadContent(made.content);
        if (made.contentOk) made.font = Zorbit::SharedFont(o.fontPath);
        // The font atlas's mips are made here too, beside the window, not at the first draw.
        if (made.font) made.font->AtlasTexture()->BuildMips();
        return made;
    });
    StartupTask<std::unique_ptr<Engine::SpriteAtlas>> paintAtlas(
        [] { return Zorbit::GameViewAssets::PaintAtlas(); });
    std::string error;
    fs::path dataFolder = o.dataDir;
    if (dataFolder.empty()) {
        dataFolder = Engine::UserDataFolder("Zorbit", "Zorbit", &error);
        if (dataFolder.empty()) {
            std::fprintf(stderr, "zorbit: no user data folder (%s); nothing is saved\n",
                         error.c_str());
        }
    }
    // Opening the saves waits on the disk, so it waits beside the window too.
    StartupTask<std::unique_ptr<Engine::IKeyValueStore>> openStore(
        [dataFolder] { return AppServices::OpenStore(dataFolder); });
    Engine::WindowOptions windowOptions;
    windowOptions.width = o.windowWidth.value_or(Zorbit::LaunchOptions::kDefaultWindowWidth);
    windowOptions.height = o.windowHeight.value_or(Zorbit::LaunchOptions::kDefaultWindowHeight);
    std::unique_ptr<Engine::Window> window = Engine::Window::Create(windowOptions, &error);
    if (!window) return Fail(kRunFailed, error);
    StartupTrace::Mark("window and GL context");
    Engine::RealtimeLoopResult result;
    {
        // GL users go before the window (see Window.h).
        std::unique_ptr<Engine::GlRenderer> renderer = Engine::GlRenderer::Create(&error);
        if (!renderer) return Fail(kRunFailed, "renderer: " + error);
        StartupTrace::Mark("renderer (shaders)");
        Preloaded loaded = preload.Take();
        Zorbit::GameViewAssets viewAssets;
        viewAssets.font = std::move(loaded.font);
        viewAssets.atlas = paintAtlas.Take();
        if (StartupTrace::Enabled()) {
            char step[128];
            std::snprintf(step, sizeof step,
                          "waited for the workers (content and font %.1f ms, sprite atlas %.1f ms)",
                          preload.Milliseconds(), paintAtlas.Milliseconds());
            StartupTrace::Mark(step);
        }
        if (!loaded.contentOk) return kRunFailed;
        Zorbit::GameContent content = std::move(loaded.content);
        Zorbit::GameView view(std::move(viewAssets));
        StartupTrace::Mark("view");
        Engine::InputSystem input;
        Engine::AudioSystem audio(Engine::AudioOutput::Device);  // outlives the scene's channels
        StartupTrace::Mark("audio device");
        Engine::Scene scene;
        AppServices services(openStore.Take(), dataFolder, o.remoteConfigPath);
        StartupTrace::Mark("store and publisher kit");

        Zorbit::GameScene* shown = nullptr;
        StartupTimes startup(*window, [&shown] {
            return shown &&
                   shown->Flow().CurrentState() == Zorbit::MainStateMachine::State::MainMenu;
        });
        Engine::IHostWindow& presentTo = std::getenv("ZORBIT_STARTUP_TIMES")
                                             ? static_cast<Engine::IHostWindow&>(startup)
                                             : *window;
        Engine::RealtimeLoop loop(presentTo, scene, *renderer);
        // Under autoplay the bot's finger is the only input; the mouse is not listened to.
        Engine::ScriptedPointer botFinger;
        if (o.autoplayLevels) {
            input.SetSource(&botFinger);
            input.SetScreenSize(window->DrawableSize());
        } else {
            loop.SetInput(&input);
        }
        loop.SetAudio(&audio);
        Zorbit::GameScene game(scene, *services.store, input, audio, std::move(content),
                               services.kit.get());
        StartupTrace::Mark("scene built and injected");
        game.Start();
        StartupTrace::Mark("services started (progress, first level)");
        shown = &game;
        if constexpr (Engine::Host::kIsBrowser) {
            // The page's test waits on the flow and reads where the runner stands.
            scene.CreateGameObject("PageProbe").AddComponent<PageProbe>().Setup(game);
        }
        AutoplayTally tally;
        Zorbit::AutoplayBot* bot = nullptr;
        if (o.autoplayLevels) {
            bot = &scene.CreateGameObject("AutoplayBot").AddComponent<Zorbit::AutoplayBot>();
            bot->Setup(game, botFinger, services.kit.get());
            bot->OnLevel = [&tally, &loop, &o](const Zorbit::LevelReport& report) {
                tally.Print(report);
                if (tally.levels >= *o.autoplayLevels) loop.Stop();
            };
        }
        loop.SetPersistHook([&services] { services.store->Checkpoint(); });
        const int shotEvery =
            o.screenshotEverySeconds ? *o.screenshotEverySeconds * 60 : 0;  // frames
        int framesDrawn = 0;
        int shotsWritten = 0;
        loop.SetRenderHook([&](Engine::IRenderer& r) {
            view.Render(scene, r);
            if (shotEvery <= 0 || framesDrawn++ % shotEvery != 0) return;
            Engine::PixelImage image;
            const std::string path = NumberedShot(o.screenshotPath, ++shotsWritten);
            if (!r.ReadPixels(image) || !image.WritePng(path)) {
                std::fprintf(stderr, "zorbit: could not write %s\n", path.c_str());
            }
        });
        loop.SetEventHook([&loop](const Engine::HostEvent& e) {
            if (e.type == Engine::HostEventType::KeyDown && e.key == Engine::HostKey::Escape) {
                loop.Stop();
            }
        });
        const DebugTools tools(*window, game, o);
        Engine::RealtimeLoopOptions runOptions;
        runOptions.maxFrames = o.frames.value_or(0);
        if (!shotEvery) runOptions.screenshotPath = o.screenshotPath;
        const auto start = std::chrono::steady_clock::now();
        result = loop.Run(runOptions);
        if (bot) {
            bot->OnLevel = nullptr;
            tally.Summary(WallSecondsSince(start));
        }
        if (result.Ok()) std::printf("zorbit: %s\n", Summary(game).c_str());
    }
    if (!result.Ok()) return Fail(kRunFailed, result.error);
    std::printf("zorbit: ran %d frames in a window, %.2f ms per frame, %.2f s game time\n",
                result.frames, result.averageFrameMilliseconds,
                static_cast<double>(Engine::Time::GetTime()));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    StartupTimes::MainStarted = std::chrono::steady_clock::now();
    Zorbit::StartupTrace::SetOrigin(StartupTimes::MainStarted);
    const Zorbit::LaunchParse parse = Zorbit::ParseLaunchOptions(argc, argv);
    if (!parse.Ok()) {
        std::fprintf(stderr, "zorbit: %s\n\n%s", parse.error.c_str(),
                     Zorbit::LaunchUsage().c_str());
        return kBadInput;
    }
    const Zorbit::LaunchOptions& options = parse.options;
    if (options.help) {
        std::fputs(Zorbit::LaunchUsage().c_str(), stdout);
        return 0;
    }
    if (const std::string bad = CheckPaths(options); !bad.empty()) return Fail(kBadInput, bad);
    // Every run draws its own random choices (the heads a level places, among others) unless a
    // seed is given to replay one.
    Engine::Random::InitState(options.seed ? *options.seed : std::random_device{}());
    // SDL is never shut down here: unloading the GL driver leaks inside Mesa (see
    // Window.h); the process exit releases it.
    switch (options.Mode()) {
        case Zorbit::LaunchMode::LookBook: return RunLookBook(options);
        case Zorbit::LaunchMode::Windowed: return RunWindowed(options);
        case Zorbit::LaunchMode::Headless: return RunHeadless(options);
        case Zorbit::LaunchMode::ValidateContent: return RunValidateContent();
    }
    return 0;
}
