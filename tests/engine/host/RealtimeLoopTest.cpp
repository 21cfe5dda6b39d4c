// RealtimeLoop driven by a scripted window and a fake clock: lifecycle, stopping,
// measured time, resize and input, headless (NullRenderer, no GL, nothing sleeps).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/host/InputBridge.h"
#include "engine/host/RealtimeLoop.h"
#include "engine/input/InputSystem.h"
#include "engine/render/NullRenderer.h"
#include "tests/engine/core/Journal.h"
#include "tests/engine/host/FakeHostWindow.h"
#include "tests/engine/input/PointerPhasePrinter.h"

using namespace Engine;
using EngineTest::FakeHostWindow;

namespace {

using E = HostEventType;

// Collects one delta per scene update, so the length of the list also tells how many frames were
// simulated. Tests compare that length before they index into it.
struct DeltaProbe : Component {
    std::vector<float> deltas;

protected:
    void Update() override { deltas.push_back(Time::DeltaTime()); }
};

// Counts how often the audio system asks for samples, and by wanting 0 frames leaves that count as
// its one effect. The counter is held by reference and must outlive the backend: the fixture
// declares audioAsks above audio, so it is destroyed after it.
class CountingBackend final : public AudioBackend {
public:
    explicit CountingBackend(int& asks) : _asks(asks) {}
    const char* Name() const override { return "counting"; }
    int FramesWanted(double) override {
        ++_asks;
        return 0;
    }
    void Submit(const float*, int) override {}
    int QueuedFrames() const override { return 0; }

private:
    int& _asks;
};

// A maxFrames of 0 sets no limit: the stop row of StopsAtMaxFramesQuitOrStop passes 0 and still
// gets its three frames. An empty path asks for no screenshot.
RealtimeLoopOptions Frames(int maxFrames, std::string screenshot = {}) {
    RealtimeLoopOptions options;
    options.maxFrames = maxFrames;
    options.screenshotPath = std::move(screenshot);
    return options;
}

HostEvent Event(E type) {
    HostEvent e;
    e.type = type;
    return e;
}

HostEvent Press(E type, float x, float y) {
    HostEvent e = Event(type);
    e.x = x;
    e.y = y;
    e.button = 1;
    return e;
}

// Wires a loop to a scripted window whose clock stands in for the real one. The default hooks
// count their calls; a test that sets its own hook replaces the counting one, so that counter
// stays at 0 unless the new hook raises it. Members are destroyed in reverse order, so the loop
// must stay declared below the window, scene, renderer, audio and input it works with.
class RealtimeLoopTest : public testing::Test {
protected:
    void SetUp() override {
        EngineTest::ResetEngineGlobals();
        loop = std::make_unique<RealtimeLoop>(window, scene, renderer);
        loop->SetClock([this] { return window.Clock(); });
        loop->SetPersistHook([this] { ++persists; });
        loop->SetRenderHook([this](IRenderer&) { ++renders; });
        loop->SetAudio(&audio);
    }

    FakeHostWindow window;
    Scene scene;
    NullRenderer renderer;
    int audioAsks = 0;
    AudioSystem audio{std::make_unique<CountingBackend>(audioAsks)};
    // The loop's input, made after SetUp has reset the frame events it subscribes to. Held
    // before the loop, whose input bridge lets go of it when the loop is destroyed.
    InputSystem& UseInput() {
        ownedInput = std::make_unique<InputSystem>();
        loop->SetInput(ownedInput.get());
        return *ownedInput;
    }

    std::unique_ptr<InputSystem> ownedInput;
    std::unique_ptr<RealtimeLoop> loop;
    // Initialised from scene, so it has to stay declared below it. The probe is in the scene
    // before SetUp builds the loop, and therefore sees the first frame of a run.
    DeltaProbe& probe = scene.CreateGameObject("probe").AddComponent<DeltaProbe>();
    int persists = 0;
    int renders = 0;
};

// The render hook and the window write to the same log, which makes their relative order visible.
// Two frames show that the sequence repeats as a whole instead of all renders coming before the
// first present.
TEST_F(RealtimeLoopTest, TheWindowsOverlayIsDrawnOverTheRenderedFrameBeforeTheSwap) {
    loop->SetRenderHook([this](IRenderer&) { window.drawLog.push_back("render"); });
    loop->Run(Frames(2));
    const std::vector<std::string> log(window.drawLog.begin(), window.drawLog.end());
    EXPECT_EQ(log, (std::vector<std::string>{"render", "overlay", "present", "render", "overlay",
                                             "present"}));
}

TEST_F(RealtimeLoopTest, BackgroundPersistsOnceAndFreezesEverythingUntilForeground) {
    // One script entry is one pump. Pumps 1 and 2 give frames 1 and 2, pumps 3 to 6 find the app
    // in the background, and pump 7 brings it back and gives frame 3. Frames 4 and 5 come after
    // the script has run out.
    window.Idle(2);
    window.Then(E::WillEnterBackground);
    window.Then(E::WillEnterBackground);  // repeated by the platform: still one persist
    window.Idle(2);
    window.Then(E::DidEnterForeground);
    // Starts at -1 so that a hook that never ran cannot be mistaken for one that ran before the
    // first frame. The expected 2 shows that the state is saved on entering the background, not on
    // the return.
    int framesWhenPersisted = -1;
    loop->SetPersistHook([&] {
        ++persists;
        framesWhenPersisted = static_cast<int>(Time::FrameCount());
    });

    const RealtimeLoopResult result = loop->Run(Frames(5));

    EXPECT_TRUE(result.Ok()) << result.error;
    EXPECT_EQ(result.frames, 5);
    EXPECT_EQ(persists, 1);
    EXPECT_EQ(framesWhenPersisted, 2);
    // Four pumps found the app in the background: each idled instead of a frame.
    EXPECT_EQ(window.waits, 4);
    EXPECT_EQ(window.presents, 5);
    EXPECT_EQ(renders, 5);
    EXPECT_EQ(audioAsks, 5);
    EXPECT_EQ(Time::FrameCount(), 5);
    // Frames are measured on the clock (20 ms per present); the first frame of the run
    // and the first after the pause have nothing to measure and take the nominal step,
    // so the 0.4 s spent in the background is in no clock.
    const float n = 1.0f / 60.0f;
    const std::vector<float> expected{n, 0.02f, n, 0.02f, 0.02f};
    ASSERT_EQ(probe.deltas.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(probe.deltas[i], expected[i], 1e-5f) << "frame " << i;
    }
    // Two nominal steps and three measured ones: 0.0333 + 0.06 = 0.0933 s.
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 2.0 / 60.0 + 3 * 0.02, 1e-9);
    // This is not the mean of the deltas above, which would be (2 * 16.67 + 3 * 20) / 5 = 18.67
    // ms. The nominal steps must not pull the reported average down.
    EXPECT_NEAR(result.averageFrameMilliseconds, 20.0, 1e-6);
    EXPECT_FALSE(loop->Paused());
}

TEST_F(RealtimeLoopTest, BackgroundAndForegroundInOnePumpStillPersistAndRestartTheClock) {
    window.Idle(1);
    // Both events share one pump, so the app is in the foreground again when the pump ends and the
    // loop has no reason to wait. Looking only at the state after the pump would miss the pause,
    // and with it the persist.
    window.script.push_back({Event(E::WillEnterBackground), Event(E::DidEnterForeground)});
    window.now = 100.0;
    const RealtimeLoopResult result = loop->Run(Frames(3));
    EXPECT_EQ(result.frames, 3);
    EXPECT_EQ(persists, 1);
    EXPECT_EQ(window.waits, 0);
    ASSERT_EQ(probe.deltas.size(), 3u);
    // The second frame follows the pause. Had the clock not been restarted, it would have measured
    // the 0.02 s of the previous present; the tolerance is tight enough to tell that from 0.0167
    // s.
    EXPECT_NEAR(probe.deltas[1], 1.0f / 60.0f, 1e-6f);
}

TEST_F(RealtimeLoopTest, StopsAtMaxFramesQuitOrStop) {
    struct Row {
        std::string name;
        int maxFrames;
        int quitAtPump;   // 0: never
        int stopInFrame;  // 0: never
        int frames;
        bool quit;
    };
    const Row rows[] = {
        {"max frames", 4, 0, 0, 4, false},
        {"quit before the third frame", 10, 3, 0, 2, true},
        {"quit in the first pump", 10, 1, 0, 0, true},
        {"stop from the render hook ends after that frame", 0, 0, 3, 3, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Each row gets its own window, scene and loop, and the globals are reset, because
        // Time::FrameCount is compared with the frames of this row alone.
        EngineTest::ResetEngineGlobals();
        FakeHostWindow w;
        Scene s;
        NullRenderer nr;
        RealtimeLoop l(w, s, nr);
        l.SetClock([&w] { return w.Clock(); });
        int rendered = 0;
        l.SetRenderHook([&](IRenderer&) {
            // The count is raised before it is compared, so it starts at 1 and a stopInFrame of 0
            // never matches. Stop is called in the middle of a frame, and the expected present
            // count of 3 shows that this frame is still finished.
            if (++rendered == r.stopInFrame) l.Stop();
        });
        if (r.quitAtPump > 0) {
            // Fills the pumps before the quit with empty ones. For quitAtPump 3, two idle pumps
            // give two frames and the third pump ends the run before a frame is made; for 1 there
            // are no idle pumps and no frames.
            w.Idle(r.quitAtPump - 1);
            w.Then(E::Quit);
        }
        const RealtimeLoopResult result = l.Run(Frames(r.maxFrames));
        EXPECT_EQ(result.frames, r.frames);
        EXPECT_EQ(result.quitRequested, r.quit);
        EXPECT_EQ(w.presents, r.frames);
        EXPECT_EQ(Time::FrameCount(), r.frames);
    }
}

TEST_F(RealtimeLoopTest, ResizeReachesTheViewportAndTheInputScreen) {
    InputSystem& input = UseInput();
    HostEvent resized = Event(E::Resized);
    resized.width = 960;
    resized.height = 540;
    resized.drawableWidth = 1920;
    resized.drawableHeight = 1080;
    window.Idle(1);
    window.script.push_back({resized});
    glm::ivec2 viewportSeen{0};
    loop->SetRenderHook([&](IRenderer& r) {
        // Keeps the size from the first frame only, since the second frame is already drawn after
        // the resize. The final size is read from the renderer below.
        if (viewportSeen == glm::ivec2(0)) viewportSeen = r.ViewportSize();
    });
    loop->Run(Frames(2));
    EXPECT_EQ(viewportSeen, window.drawable);  // set on start from the window
    EXPECT_EQ(renderer.ViewportSize(), glm::ivec2(1920, 1080));
    EXPECT_EQ(input.ScreenSize(), glm::ivec2(1920, 1080));
}

TEST_F(RealtimeLoopTest, PointerEventsArriveInTheFrameAfterTheirPump) {
    InputSystem& input = UseInput();
    std::vector<PointerPhase> phases;
    loop->SetRenderHook([&](IRenderer&) { phases.push_back(input.Pointer().phase); });
    window.script.push_back({Press(E::MouseDown, 10, 20)});
    window.Idle(1);
    window.script.push_back({Press(E::MouseUp, 10, 20)});
    loop->Run(Frames(4));
    // Each pump is followed by the frame that shows its events: the press gives Began, the idle
    // pump Stationary, the release Ended, and the fourth frame, with nothing new, None.
    EXPECT_EQ(phases, (std::vector<PointerPhase>{PointerPhase::Began, PointerPhase::Stationary,
                                                 PointerPhase::Ended, PointerPhase::None}));
    // The event at (10, 20) is in window units. On the 2x drawable it becomes (20, 40), and y is
    // then flipped on the height of 1920, which gives 1880.
    EXPECT_EQ(input.Pointer().position, glm::vec2(20, 1920 - 40));
}

TEST_F(RealtimeLoopTest, BackgroundCancelsAHeldPress) {
    InputSystem& input = UseInput();
    std::vector<PointerPhase> phases;
    // Phases are recorded in rendered frames only, so the background pump adds no entry. The
    // cancel has to survive the pause and show up in the first frame after the return, once, with
    // None following it.
    loop->SetRenderHook([&](IRenderer&) { phases.push_back(input.Pointer().phase); });
    window.script.push_back({Press(E::MouseDown, 0, 0)});
    window.Then(E::WillEnterBackground);
    window.Then(E::DidEnterForeground);
    loop->Run(Frames(3));
    EXPECT_EQ(phases, (std::vector<PointerPhase>{PointerPhase::Began, PointerPhase::Canceled,
                                                 PointerPhase::None}));
}

TEST_F(RealtimeLoopTest, ThreeFingersToggleTheDebugUiAndEveryEventReachesTheHook) {
    InputSystem& input = UseInput();
    std::vector<E> seen;
    loop->SetEventHook([&](const HostEvent& e) { seen.push_back(e.type); });
    std::vector<HostEvent> three;
    for (int id = 1; id <= 3; ++id) {
        HostEvent finger = Event(E::FingerDown);
        finger.fingerId = id;
        three.push_back(finger);
    }
    // The three fingers land in one pump, so the gesture is complete before the first frame. The
    // second frame must not toggle again while they are still down, or the debug UI would be off
    // at the end.
    window.script.push_back(three);
    HostEvent escape = Event(E::KeyDown);
    escape.key = HostKey::Escape;
    window.script.push_back({escape});
    loop->Run(Frames(2));
    EXPECT_TRUE(window.debugUi);
    EXPECT_EQ(input.TouchCount(), 3);
    // The hook also gets the finger events that made up the gesture, and gets them in the order
    // they were fed.
    EXPECT_EQ(seen, (std::vector<E>{E::FingerDown, E::FingerDown, E::FingerDown, E::KeyDown}));
}

TEST_F(RealtimeLoopTest, ScreenshotWithoutPixelsIsAnErrorNotASilentSkip) {
    // The null renderer has no pixels to save. The run still makes both of its frames, and the
    // failure is reported in the result, with the renderer named in the message.
    const RealtimeLoopResult result = loop->Run(Frames(2, testing::TempDir() + "never.png"));
    EXPECT_EQ(result.frames, 2);
    EXPECT_FALSE(result.Ok());
    EXPECT_NE(result.error.find("null"), std::string::npos) << result.error;
}

}  // namespace
