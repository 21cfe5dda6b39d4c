#pragma once
// AutoplayBot: plays the game as a player would, through a scripted finger only. Each frame it
// reads the scene (the flow's state, the level ahead of the runner, the fight, the screens, the
// advert on screen) and queues the finger's next move; the finger's input reaches the game on
// the next frame, through the same input system a mouse or touch screen feeds.
//
// Contract:
// - Main menu: answers the rate-us question with "later"; with `buyUpgrades`, taps the
//   cheaper of the gun upgrades the coins pay for, one after the other, while the menu shows
//   one (never one that asks for an advert); then taps the middle of the screen below the
//   widgets until the run starts (a second tap after the arena overview included).
// - Track: keeps the finger down and slides it so that the runner makes for the offset
//   TrackPlanner picks from TrackSurvey's reading, at most `lateralSpeed` metres a second
//   across; when the finger nears the screen's edge it is lifted and put down in the middle
//   (lifting leaves the runner where he is).
// - Fight: drags the joystick so that the crowd's steering point heads for the enemy quickest to
//   finish (near, few hit points left).
// - Final track: hands off (the crowd runs by itself).
// - Result screen: taps the thanks button after a complete level, the restart button otherwise,
//   once the button can be pressed.
// - Adverts: an interstitial is closed once it may be, a rewarded one once its reward is earned.
// - With `steer` off the bot does everything above except steering the runner and moving the
//   joystick, which shows what a level does to a runner who is not steered.
// - Every level is reported when its result screen has been closed (OnLevel), with the figures
//   of LevelReport.
// The game, the finger and the kit must outlive the bot's updates.

#include <functional>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "game/autoplay/LevelReport.h"
#include "game/autoplay/TrackSurvey.h"
#include "game/core/MainStateMachine.h"

namespace Engine {
class Button;
class ScriptedPointer;
}  // namespace Engine

namespace Platform {
class PublisherKit;
}

namespace Zorbit {

class GameScene;

struct AutoplayTuning {
    bool steer = true;
    bool buyUpgrades = true;
    float lateralSpeed = 12.0f;       // m/s across the track
    float fightHealthWeight = 0.05f;  // metres of detour worth one hit point less to fight
    TrackSurveyTuning survey;
};

class AutoplayBot : public Engine::Component {
public:
    // `kit` may be null (no adverts on screen).
    void Setup(GameScene& game, Engine::ScriptedPointer& pointer, Platform::PublisherKit* kit,
               AutoplayTuning tuning = {});

    std::function<void(const LevelReport&)> OnLevel;
    // The level being played now (its figures so far); none before the first main menu.
    const std::optional<LevelReport>& Current() const { return _current; }

    // The last steering decision on the track, for tools that show what the bot sees.
    struct SteerPlan {
        std::vector<TrackFeature> features;
        float offset = 0.0f;
        float target = 0.0f;
    };
    const SteerPlan& LastPlan() const { return _plan; }

protected:
    void Update() override;

private:
    bool BuyUpgrade();
    using State = MainStateMachine::State;

    void Enter(State state);
    void SnapshotCrowd();
    bool HandleAdvert();
    void MainMenu();
    void Steer();
    void Fight();
    void Result();
    void Lift();
    void TapButton(const Engine::Button& button);
    glm::vec2 Screen() const;
    glm::vec2 At(float x, float y) const { return Screen() * glm::vec2(x, y); }

    GameScene* _game = nullptr;
    Engine::ScriptedPointer* _pointer = nullptr;
    Platform::PublisherKit* _kit = nullptr;
    AutoplayTuning _tuning;

    std::optional<State> _state;
    int _framesInState = 0;
    int _waitFrames = 0;  // frames to leave the finger alone
    bool _pressed = false;
    glm::vec2 _finger{0.0f};
    glm::vec2 _anchor{0.0f};     // where the finger went down
    float _anchorOffset = 0.0f;  // the runner's offset when it did
    float _commanded = 0.0f;     // the offset the finger's slides so far put the runner at
    SteerPlan _plan;
    bool _planned = false;  // _plan.target holds this press's last choice
    std::optional<LevelReport> _current;
    bool _crowdTaken = false;
    bool _reportDue = false;
    float _levelStart = 0.0f;
    int _startMoney = 0;
    int _startLevelend = 0;  // the stored final-track counter when the level was loaded
};

}  // namespace Zorbit
