// A finger that does anything: random taps, drags, holds and presses of whatever button shows,
// over every screen the flow reaches (menu, fly-over, run, level ends, result, shop, settings,
// adverts), for 20,000 frames. Nothing may crash or trip the sanitizers, the flow must keep
// coming back to the main menu, and once the finger only presses buttons the menu must come back
// within two minutes of game time.
//
// ZORBIT_FUZZ_SEED picks another sequence (the seed is printed on failure).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "game/core/MainStateMachine.h"
#include "platform/publisher/PublisherKit.h"
#include "tests/game/core/GameSceneFixture.h"

namespace ReliabilityTest {
namespace {

using GameCoreTest::State;

class InputFuzzTest : public GameCoreTest::GameSceneFixture {
protected:
    static Platform::PublisherKitOptions KitOptions() {
        Platform::PublisherKitOptions options;
        options.interstitialCloseDelay = 1.0f;
        options.rewardedDuration = 1.5f;
        // Fights from the first level on, so that both level ends are reached.
        options.remoteDefaults = {{"S_LEVELEND_FIGHT_LEVELS", "0,2,3,5"}};
        return options;
    }

    void LaunchWithAdverts() {
        publisher.AttachToFrame();
        Zorbit::DVR::SetKit(&publisher);
        scene = std::make_unique<Engine::Scene>();
        game = std::make_unique<Zorbit::GameScene>(
            *scene, store, *input, audio,
            Zorbit::LoadGameContent(Zorbit::ContentFiles(Zorbit::FindContentRoot())), &publisher);
        Camera()._overviewLevel = true;
        game->Start();
    }

    // Every button a finger could press now.
    std::vector<Engine::Button*> PressableButtons() const {
        std::vector<Engine::Button*> found;
        for (Engine::GameObject* root : scene->GetRootGameObjects()) {
            for (Engine::Button* button : root->GetComponentsInChildren<Engine::Button>()) {
                if (button->IsInteractable() &&
                    button->GetGameObject().GetComponent<Engine::RectTransform>()) {
                    found.push_back(button);
                }
            }
        }
        return found;
    }

    // Steps one frame and notes the state it ends in.
    void Step() {
        Frames(1);
        ++frame;
        const std::optional<State> now = Current();
        if (now != last) {
            if (now == State::MainMenu) ++menuEntries;
            entered = frame;
            last = now;
        }
        if (now) {
            int& longest = longestStay[std::string(Zorbit::ToString(*now))];
            longest = std::max(longest, frame - entered);
        }
    }
    void StepUntilIdle(int limit) {
        for (int i = 0; i < limit && !pointer.IsIdle(); ++i) Step();
    }

    glm::vec2 RandomPoint() {
        std::uniform_real_distribution<float> x(0.0f, 720.0f), y(0.0f, 1280.0f);
        return {x(random), y(random)};
    }
    bool PressRandomButton() {
        const std::vector<Engine::Button*> buttons = PressableButtons();
        if (buttons.empty()) return false;
        std::uniform_int_distribution<std::size_t> pick(0, buttons.size() - 1);
        Engine::Button* button = buttons[pick(random)];
        pointer.Tap(
            button->GetGameObject().GetComponent<Engine::RectTransform>()->ScreenRect().Center());
        StepUntilIdle(10);
        return true;
    }

    std::string Stays() const {
        std::string text;
        for (const auto& [state, frames] : longestStay) {
            text += state + " " + std::to_string(frames) + " frames; ";
        }
        return text;
    }

    Platform::PublisherKit publisher{KitOptions()};
    std::mt19937 random;
    int frame = 0;
    int entered = 0;
    int menuEntries = 0;
    std::optional<State> last;
    std::map<std::string, int> longestStay;
};

TEST_F(InputFuzzTest, RandomTouchesOverEveryScreenNeverCrashOrStrandTheFlow) {
    unsigned seed = 20261223u;
    if (const char* text = std::getenv("ZORBIT_FUZZ_SEED"))
        seed = static_cast<unsigned>(std::strtoul(text, nullptr, 10));
    SCOPED_TRACE("ZORBIT_FUZZ_SEED=" + std::to_string(seed));
    random.seed(seed);
    LaunchWithAdverts();
    Step();
    ASSERT_EQ(Current(), State::MainMenu);

    constexpr int kFrames = 20000;
    std::uniform_int_distribution<int> action(0, 99), frames(5, 40), pause(10, 120);
    while (frame < kFrames) {
        const int roll = action(random);
        if (roll < 35) {
            pointer.Tap(RandomPoint());
            StepUntilIdle(10);
        } else if (roll < 60) {
            if (!PressRandomButton()) Step();
        } else if (roll < 85) {
            pointer.Press(RandomPoint()).DragTo(RandomPoint(), frames(random)).Release();
            StepUntilIdle(60);
        } else if (roll < 92) {
            pointer.Hold(RandomPoint(), frames(random));
            StepUntilIdle(60);
        } else {
            for (int i = pause(random); i > 0; --i) Step();
        }
    }
    EXPECT_GE(menuEntries, 3) << "the flow came back to the menu only " << menuEntries
                              << " times; longest stays: " << Stays();

    // Only buttons now (never the open play area), and the adverts closed when they may be.
    const int limit = frame + 120 * 60;
    while (Current() != State::MainMenu && frame < limit) {
        if (publisher.Overlay().kind != Platform::AdOverlayKind::None &&
            publisher.Overlay().closable) {
            publisher.CloseAd();
        } else if (Current() != State::Game && Current() != State::FinalTrack) {
            PressRandomButton();
        }
        for (int i = 0; i < 30; ++i) Step();
    }
    EXPECT_EQ(Current(), State::MainMenu)
        << "stuck in " << (Current() ? std::string(Zorbit::ToString(*Current())) : "no state")
        << "; longest stays: " << Stays();
}

}  // namespace
}  // namespace ReliabilityTest
