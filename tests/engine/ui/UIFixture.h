#pragma once
// A small UI scene for tests: one root canvas, an input system fed by a scripted pointer, and
// an event system reading it. Frames are stepped with the headless loop.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/host/HeadlessLoop.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedPointer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIObject.h"
#include "tests/engine/core/Journal.h"

namespace UITest {

class UIFixture : public testing::Test {
protected:
    void SetUp() override {
        EngineTest::ResetEngineGlobals();
        scene = std::make_unique<Engine::Scene>();
        input = std::make_unique<Engine::InputSystem>();
        input->SetSource(&pointer);
        SetScreen(720, 1280);
        canvas = &Engine::CreateCanvas(*scene);
        auto& es = scene->CreateGameObject("EventSystem");
        events = &es.AddComponent<Engine::EventSystem>();
        events->SetInputSystem(input.get());
    }
    void TearDown() override {
        scene.reset();
        input.reset();
        EngineTest::ResetEngineGlobals();
    }

    void SetScreen(int w, int h) { input->SetScreenSize({w, h}); }
    void Frames(int n = 1) { Engine::HeadlessLoop::RunFrames(*scene, n); }
    // Runs frames until the scripted pointer has played everything.
    void Play() {
        Engine::HeadlessLoop::RunUntil(
            *scene, [this] { return pointer.IsIdle(); }, 600);
        Frames(1);
    }

    Engine::RectTransform& Root() { return canvas->GetRectTransform(); }
    Engine::RectTransform& MakeRect(const std::string& name, glm::vec2 position, glm::vec2 size,
                                    Engine::RectTransform* parent = nullptr) {
        Engine::RectTransform& r = Engine::CreateUIObject(*scene, name, parent ? parent : &Root());
        r.SetAnchoredPosition(position);
        r.SetSizeDelta(size);
        return r;
    }
    Engine::Image& AddImage(const std::string& name, glm::vec2 position, glm::vec2 size,
                            Engine::RectTransform* parent = nullptr) {
        return MakeRect(name, position, size, parent).GetGameObject().AddComponent<Engine::Image>();
    }
    // A button with an image, and a counter of its clicks.
    Engine::Button& AddButton(const std::string& name, glm::vec2 position, glm::vec2 size,
                              int& clicks, Engine::RectTransform* parent = nullptr) {
        Engine::Image& image = AddImage(name, position, size, parent);
        auto& button = image.GetGameObject().AddComponent<Engine::Button>();
        button.OnClick().AddListener([&clicks] { ++clicks; });
        return button;
    }

    // The canvas centre in screen pixels at the current screen size.
    glm::vec2 Center() const { return glm::vec2(input->ScreenSize()) * 0.5f; }

    std::unique_ptr<Engine::Scene> scene;
    std::unique_ptr<Engine::InputSystem> input;
    Engine::ScriptedPointer pointer;
    Engine::Canvas* canvas = nullptr;
    Engine::EventSystem* events = nullptr;
};

}  // namespace UITest
