#include "engine/host/RealtimeLoop.h"

#include <algorithm>
#include <chrono>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/stack.h>

#include <cstdint>
#endif

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/host/IHostWindow.h"
#include "engine/host/InputBridge.h"
#include "engine/render/IRenderer.h"
#include "engine/render/PixelImage.h"

#ifdef __EMSCRIPTEN__
// Handing the loop to the browser leaves main() by a thrown JavaScript exception. Each function
// on the way that can catch a C++ exception resets the stack pointer to its own frame as the
// exception passes, so the stack space of main()'s callees, this loop's caller with its scene,
// window and game among them, would count as free and be written over by the frames to come.
// Once main() has gone (and before any event or frame runs) the stack pointer is set back to
// where it stood when the loop was handed over: everything above stays reserved for the page's
// life.
// clang-format off
EM_JS(void, zorbit_keep_stack_from, (std::uintptr_t kept), {
    addOnPostRun(function() { stackRestore(kept); });
});
// clang-format on
#endif

namespace Engine {

namespace {

#ifdef __EMSCRIPTEN__
std::uintptr_t keptStack = 0;  // the stack pointer when the loop was handed over
#endif

double SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

RealtimeLoop::RealtimeLoop(IHostWindow& window, Scene& scene, IRenderer& renderer)
    : _window(window), _scene(scene), _renderer(renderer), _clock(SteadySeconds) {}

RealtimeLoop::~RealtimeLoop() = default;

void RealtimeLoop::SetInput(InputSystem* input) {
    _bridge.reset();
    if (input) _bridge = std::make_unique<InputBridge>(*input);
}

void RealtimeLoop::SetAudio(AudioSystem* audio) {
    _audio = audio;
}

void RealtimeLoop::SetClock(Clock clock) {
    _clock = clock ? std::move(clock) : Clock(SteadySeconds);
}

RealtimeLoopResult RealtimeLoop::Run(const RealtimeLoopOptions& options) {
    BeginRun(options);
#ifdef __EMSCRIPTEN__
    // The browser owns the loop and calls back once per animation frame, which also paces
    // the frames. This call never returns: it leaves main() without unwinding, so whatever
    // the caller keeps on its stack lives on with the page (Run must be called from main()).
    keptStack = emscripten_stack_get_current();
    zorbit_keep_stack_from(keptStack);
    emscripten_set_main_loop_arg(
        [](void* self) {
            // A frame whose stack starts above the kept place would overwrite the caller's.
            if (emscripten_stack_get_current() > keptStack) {
                emscripten_run_script(
                    "console.error('RealtimeLoop: the stack of main() was "
                    "given up; the loop cannot run')");
                emscripten_cancel_main_loop();
                return;
            }
            auto& loop = *static_cast<RealtimeLoop*>(self);
            if (loop.StepRun()) return;
            emscripten_cancel_main_loop();
            loop.EndRun();
        },
        this, 0, 1);
#else
    while (StepRun()) {
    }
#endif
    return EndRun();
}

void RealtimeLoop::BeginRun(const RealtimeLoopOptions& options) {
    _run = Running{};
    _run.options = options;
    _stopRequested = false;
    _lastFrameValid = false;
    const glm::ivec2 drawable = _window.DrawableSize();
    if (drawable.x > 0 && drawable.y > 0) _renderer.SetViewportSize(drawable);
    if (_bridge) _bridge->SetScreen(_window.Size(), drawable);
}

bool RealtimeLoop::StepRun() {
    RealtimeLoopResult& result = _run.result;
    const RealtimeLoopOptions& options = _run.options;
    if (options.maxFrames > 0 && result.frames >= options.maxFrames) return false;
    HandleEvents(result);
    if (result.quitRequested || _stopRequested) return false;
    if (_paused) {
        _window.WaitForEvents(kPausedWaitSeconds);
        return true;
    }
    const double start = _clock();
    Time::Advance(_lastFrameValid ? std::max(0.0, start - _lastFrameStart) : kNominalStep);
    _lastFrameStart = start;
    _lastFrameValid = true;
    _scene.Frame();
    if (_audio) _audio->Update();
    if (_render) _render(_renderer);
    _window.DrawOverlay();
    const bool wantShot = !options.screenshotPath.empty();
    const bool last = options.maxFrames > 0 && result.frames + 1 == options.maxFrames;
    if (wantShot && (last || options.maxFrames <= 0))
        _run.haveShot = _renderer.ReadPixels(_run.shot);
    _window.Present();
    ++result.frames;
    _run.busySeconds += _clock() - start;
    return !_stopRequested;
}

RealtimeLoopResult RealtimeLoop::EndRun() {
    RealtimeLoopResult result = _run.result;
    if (result.frames > 0) {
        result.averageFrameMilliseconds = _run.busySeconds * 1000.0 / result.frames;
    }
    const std::string& path = _run.options.screenshotPath;
    if (!path.empty()) {
        if (!_run.haveShot) {
            result.error =
                "screenshot: no frame could be read back (renderer: " + _renderer.Describe() + ")";
        } else if (!_run.shot.WritePng(path)) {
            result.error = "screenshot: cannot write " + path;
        } else {
            Log::Info("wrote " + path);
        }
    }
    return result;
}

void RealtimeLoop::HandleEvents(RealtimeLoopResult& result) {
    _window.PumpEvents(_events);
    for (const HostEvent& e : _events) {
        switch (e.type) {
            case HostEventType::Quit: result.quitRequested = true; break;
            case HostEventType::Resized:
                if (e.drawableWidth > 0 && e.drawableHeight > 0) {
                    _renderer.SetViewportSize({e.drawableWidth, e.drawableHeight});
                }
                break;
            case HostEventType::WillEnterBackground:
                if (_paused) break;
                _paused = true;
                if (_bridge) _bridge->Cancel();
                if (_persist) _persist();
                break;
            case HostEventType::DidEnterForeground:
                if (!_paused) break;
                _paused = false;
                _lastFrameValid = false;
                break;
            default: break;
        }
        if (_bridge) _bridge->Feed(e);
        if (_onEvent) _onEvent(e);
    }
    if (_bridge && _bridge->TakeThreeFingerPress()) {
        _window.SetDebugUiVisible(!_window.DebugUiVisible());
    }
}

}  // namespace Engine
