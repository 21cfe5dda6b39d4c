#pragma once
// FakeHostWindow: a scripted IHostWindow with a fake clock, so the real-time loop runs
// headless and deterministically. Each PumpEvents hands out the next scripted batch
// (none once the script is used up); Present moves the clock by one frame, as a
// vsynced swap would; WaitForEvents moves it by the time waited.

#include <deque>
#include <vector>

#include "engine/host/IHostWindow.h"

namespace EngineTest {

class FakeHostWindow : public Engine::IHostWindow {
public:
    std::deque<std::vector<Engine::HostEvent>> script;
    double now = 100.0;  // seconds; anything but zero, so nothing relies on it
    double frameSeconds = 0.02;
    glm::ivec2 size{540, 960};
    glm::ivec2 drawable{1080, 1920};
    bool debugUi = false;
    int pumps = 0;
    int presents = 0;
    int waits = 0;
    std::vector<const char*> drawLog;  // "overlay" and "present", in call order

    // Queues `count` pumps without events.
    void Idle(int count) {
        for (int i = 0; i < count; ++i) script.emplace_back();
    }
    void Then(Engine::HostEventType type) {
        Engine::HostEvent e;
        e.type = type;
        script.push_back({e});
    }
    double Clock() const { return now; }

    void PumpEvents(std::vector<Engine::HostEvent>& out) override {
        ++pumps;
        out.clear();
        if (script.empty()) return;
        out = std::move(script.front());
        script.pop_front();
    }
    void DrawOverlay() override { drawLog.push_back("overlay"); }
    void Present() override {
        drawLog.push_back("present");
        ++presents;
        now += frameSeconds;
    }
    void WaitForEvents(double maxSeconds) override {
        ++waits;
        now += maxSeconds;
    }
    glm::ivec2 Size() const override { return size; }
    glm::ivec2 DrawableSize() const override { return drawable; }
    bool DebugUiVisible() const override { return debugUi; }
    void SetDebugUiVisible(bool visible) override { debugUi = visible; }
};

}  // namespace EngineTest
