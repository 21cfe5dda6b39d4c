// The console window's widgets, driven headless: Dear ImGui runs without a backend here, the
// test playing the mouse.

#include <gtest/gtest.h>

#include <imgui.h>

#include <vector>

#include "game/debug/ConsoleDebugPanel.h"

namespace {

using Zorbit::ConsoleEntry;

// Feeds lists of entries to DrawConsoleEntries under a pretend mouse and counts the callbacks that
// come back. Each test gets an ImGui context of its own, so closed headings and mouse state don't
// carry over. Frame draws one complete frame and returns a point on the last item, which ClickLast
// then uses to play a click.
class ConsolePanel : public testing::Test {
protected:
    void SetUp() override {
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        // Without a settings file ImGui neither loads nor saves window state, so one run can't
        // influence the next.
        io.IniFilename = nullptr;
        io.DisplaySize = ImVec2(540, 960);
        io.DeltaTime = 1.0f / 60.0f;
        unsigned char* pixels = nullptr;
        int w = 0, h = 0;
        // Asking for the pixels builds the font atlas, which NewFrame needs when no backend does
        // it; the pixels themselves are not used.
        io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    }
    void TearDown() override { ImGui::DestroyContext(); }

    // One frame of the console window; returns the rect of the last entry drawn.
    ImVec2 Frame(const std::vector<ConsoleEntry>& entries, ImVec2 mouse = {-1, -1},
                 bool down = false) {
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = mouse;
        io.MouseDown[0] = down;
        ImGui::NewFrame();
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(ImVec2(540, 600));
        ImGui::Begin("Debug");
        Zorbit::DrawConsoleEntries(entries);
        // ImGui reports the rect of the item submitted last, so it has to be read before End
        // closes the window.
        const ImVec2 min = ImGui::GetItemRectMin();
        const ImVec2 max = ImGui::GetItemRectMax();
        ImGui::End();
        ImGui::Render();
        // The centre of the rect: corners (10, 20) and (110, 40) give (60, 30).
        return ImVec2((min.x + max.x) / 2, (min.y + max.y) / 2);
    }
    // Hover, press and release on the last entry.
    void ClickLast(const std::vector<ConsoleEntry>& entries) {
        // The first frame only finds the spot, with the mouse outside the window. Hover, press and
        // release then take a frame each, because ImGui detects clicks from changes between
        // frames.
        const ImVec2 at = Frame(entries);
        Frame(entries, at, false);
        Frame(entries, at, true);
        Frame(entries, at, false);
    }
};

TEST_F(ConsolePanel, ValuesAreReadEveryFrameAndWrittenOnlyWhenChanged) {
    int reads = 0, writes = 0;
    bool flag = false;
    std::vector<ConsoleEntry> entries = {
        Zorbit::ConsoleHeading{"Values"},
        Zorbit::ConsoleSwitch{"Switch", &flag},
        Zorbit::ConsoleProperty<bool>{"Bool", [&] { return ++reads, true; },
                                      [&](bool) { ++writes; }},
        Zorbit::ConsoleProperty<int>{"Int", [&] { return ++reads, 7; }, [&](int) { ++writes; }},
        // Outside its slider's range: the slider must not write the clamped value back.
        Zorbit::ConsoleProperty<float>{"Ranged", [&] { return ++reads, 3.0f; },
                                       [&](float) { ++writes; }, 0.0f, 1.0f},
        Zorbit::ConsoleProperty<float>{"Free", [&] { return ++reads, -40.0f; },
                                       [&](float) { ++writes; }},
        Zorbit::ConsoleProperty<glm::vec3>{"Vector", [&] { return ++reads, glm::vec3(1, 2, 3); },
                                           [&](glm::vec3) { ++writes; }},
        Zorbit::ConsoleColor{"Colour", [&] { return ++reads, glm::vec4(0.5f); },
                             [&](glm::vec4) { ++writes; }},
    };
    for (int i = 0; i < 3; ++i) Frame(entries);
    // Six entries have a getter (bool, int, two floats, vector, colour), each called once a frame,
    // so three frames make 18 reads. The heading and the switch have none.
    EXPECT_EQ(reads, 3 * 6);
    EXPECT_EQ(writes, 0);
    EXPECT_FALSE(flag);
}

TEST_F(ConsolePanel, AClickPressesAButtonOnceAndFlipsASwitch) {
    int presses = 0;
    const std::vector<ConsoleEntry> button = {
        Zorbit::ConsoleHeading{"Level"}, Zorbit::ConsoleButton{"ChangeLevel", [&] { ++presses; }}};
    ClickLast(button);
    // One more frame with the mouse away and the button up would show a press that repeats.
    Frame(button);
    EXPECT_EQ(presses, 1);

    bool on = false;
    const std::vector<ConsoleEntry> toggle = {Zorbit::ConsoleSwitch{"TrackOverview", &on}};
    ClickLast(toggle);
    EXPECT_TRUE(on);
    ClickLast(toggle);
    EXPECT_FALSE(on);
}

TEST_F(ConsolePanel, AClosedHeadingHidesItsEntriesUntilTheNextHeading) {
    int hiddenReads = 0, shownReads = 0;
    const std::vector<ConsoleEntry> entries = {
        Zorbit::ConsoleHeading{"Camera"},
        Zorbit::ConsoleProperty<int>{"Hidden", [&] { return ++hiddenReads, 0; }, [](int) {}},
        Zorbit::ConsoleHeading{"Level"},
        Zorbit::ConsoleProperty<int>{"Shown", [&] { return ++shownReads, 0; }, [](int) {}},
    };
    Frame(entries);
    EXPECT_EQ(hiddenReads, 1);
    // Close "Camera": click its header, found as the first item of a window with it alone.
    const std::vector<ConsoleEntry> header(entries.begin(), entries.begin() + 1);
    // The heading comes first in both lists and the window keeps its name, so closing it here also
    // closes it in the full list.
    ClickLast(header);
    hiddenReads = shownReads = 0;
    Frame(entries);
    Frame(entries);
    EXPECT_EQ(hiddenReads, 0);
    EXPECT_EQ(shownReads, 2);
}

}  // namespace
