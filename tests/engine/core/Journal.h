#pragma once
// Test helpers: a journal of lifecycle calls and a component that writes to it.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FrameEvents.h"
#include "engine/core/Time.h"

namespace EngineTest {

struct Journal {
    std::vector<std::string> lines;
    void Write(const std::string& line) { lines.push_back(line); }
    void Mark(const std::string& what) { lines.push_back("-- " + what); }
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

// Records every hook as "tag:Hook"; optional actions run inside Update and Awake.
class Recorder : public Engine::Component {
public:
    Recorder(Journal& journal, std::string tag) : _journal(journal), _tag(std::move(tag)) {}

    std::function<void(Recorder&)> onUpdate;
    std::function<void(Recorder&)> onAwake;
    std::function<void(Recorder&)> onDestroy;
    int updates = 0;

protected:
    void Awake() override {
        Write("Awake");
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override { Write("Start"); }
    void Update() override {
        ++updates;
        Write("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Write("LateUpdate"); }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override {
        Write("OnDestroy");
        if (onDestroy) onDestroy(*this);
    }

private:
    void Write(const char* hook) { _journal.Write(_tag + ":" + hook); }
    Journal& _journal;
    std::string _tag;
};

// Global clocks and frame hooks start clean for every test.
inline void ResetEngineGlobals() {
    Engine::Time::Reset();
    Engine::FrameEvents::Clear();
}

}  // namespace EngineTest
