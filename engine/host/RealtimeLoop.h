#pragma once
// RealtimeLoop: the frame loop of a windowed run. Each iteration:
//   1. pumps the window's events: Quit stops the loop; Resized sets the renderer's
//      viewport and the input screen size; pointer events go to the InputBridge; a
//      three-finger press toggles the debug UI; every event is then shown to the
//      event hook;
//   2. on WillEnterBackground calls the persist hook once and pauses: while paused
//      nothing is simulated, rendered, presented or mixed and game time stands still;
//      the loop idles in WaitForEvents until DidEnterForeground;
//   3. Time::Advance(real duration of the previous frame, read from the clock), then
//      scene.Frame(), then audio Update, then the render hook, then (for the
//      screenshot) the read-back, then Present, which holds the frame cap.
// The first frame of a run, and the first after a pause, advance by the nominal
// 1/60 s: there is no previous frame to measure, and the time spent in the background
// is not game time.
//
// In the browser the page's animation frames drive the same iterations: Run() hands the
// loop to the browser and never returns (see RealtimeLoop.cpp).
//
// This is the one place in the engine that reads a clock. Tests pass their own.
// Headless runs use HeadlessLoop instead and never open a window.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/host/HostEvent.h"
#include "engine/render/PixelImage.h"

namespace Engine {

class AudioSystem;
class IHostWindow;
class IRenderer;
class InputBridge;
class InputSystem;
class Scene;

struct RealtimeLoopOptions {
    // Stop cleanly after this many simulated frames; 0 runs until Quit or Stop().
    int maxFrames = 0;
    // When set, the last frame is read back before its Present and written as PNG.
    // Without maxFrames every frame is read back (slow; a debugging aid).
    std::string screenshotPath;
};

struct RealtimeLoopResult {
    int frames = 0;                         // simulated (and rendered) frames
    double averageFrameMilliseconds = 0.0;  // clock time per frame, present and cap included
    bool quitRequested = false;             // a Quit event ended the run
    std::string error;                      // empty when the run (and screenshot) succeeded

    bool Ok() const { return error.empty(); }
};

class RealtimeLoop {
public:
    static constexpr double kNominalStep = 1.0 / 60.0;
    // How long one idle wait lasts while paused.
    static constexpr double kPausedWaitSeconds = 0.1;

    using Clock = std::function<double()>;  // seconds, monotonic

    // All three must outlive the loop.
    RealtimeLoop(IHostWindow& window, Scene& scene, IRenderer& renderer);
    ~RealtimeLoop();
    RealtimeLoop(const RealtimeLoop&) = delete;
    RealtimeLoop& operator=(const RealtimeLoop&) = delete;

    // Optional parts; each must outlive the loop (or be replaced by null first).
    void SetInput(InputSystem* input);  // pointer events reach it through an InputBridge
    void SetAudio(AudioSystem* audio);  // updated once per simulated frame

    // The app checkpoints its key-value store here: the OS may end a background app
    // without another word.
    void SetPersistHook(std::function<void()> persist) { _persist = std::move(persist); }
    // Draws the frame with the renderer (scene and UI); the viewport is already set.
    void SetRenderHook(std::function<void(IRenderer&)> render) { _render = std::move(render); }
    // Sees every pumped event after the loop handled it (keys, app events).
    void SetEventHook(std::function<void(const HostEvent&)> onEvent) {
        _onEvent = std::move(onEvent);
    }
    void SetClock(Clock clock);

    RealtimeLoopResult Run(const RealtimeLoopOptions& options = {});
    // Ends the run after the current iteration (callable from any hook).
    void Stop() { _stopRequested = true; }
    bool Paused() const { return _paused; }
    InputBridge* Bridge() { return _bridge.get(); }

private:
    // What one Run() carries from frame to frame.
    struct Running {
        RealtimeLoopOptions options;
        RealtimeLoopResult result;
        PixelImage shot;
        bool haveShot = false;
        double busySeconds = 0.0;
    };

    void BeginRun(const RealtimeLoopOptions& options);
    // One iteration; false when the run is over.
    bool StepRun();
    // The result of the run, with its screenshot written.
    RealtimeLoopResult EndRun();
    void HandleEvents(RealtimeLoopResult& result);

    IHostWindow& _window;
    Scene& _scene;
    IRenderer& _renderer;
    AudioSystem* _audio = nullptr;
    std::unique_ptr<InputBridge> _bridge;
    std::function<void()> _persist;
    std::function<void(IRenderer&)> _render;
    std::function<void(const HostEvent&)> _onEvent;
    Clock _clock;
    std::vector<HostEvent> _events;
    double _lastFrameStart = 0.0;
    bool _lastFrameValid = false;  // a previous frame to measure the next step from
    bool _paused = false;
    bool _stopRequested = false;
    Running _run;
};

}  // namespace Engine
