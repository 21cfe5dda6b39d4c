/*
 * Plays through a scripted finger and keeps a report on each level it plays. Update follows the
 * game's flow: a change of state goes to Enter, which does the report's bookkeeping, and then one
 * handler per state queues the finger's next move. Nothing new is queued until the pointer is
 * idle, and an advert or a running wait comes before the handlers. The handlers share _pressed and
 * _finger, so a screen that needs taps calls Lift first to end a drag left over from the track or
 * the fight. Setup must run before Update has any effect.
 */
#include "game/autoplay/AutoplayBot.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/input/ScriptedPointer.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/input/IInputService.h"
#include "game/autoplay/TrackPlanner.h"
#include "game/character/CharacterAgent.h"
#include "game/character/CharacterController.h"
#include "game/character/CharcterService.h"
#include "game/core/GameScene.h"
#include "game/core/MainCanvas.h"
#include "game/heads/Head.h"
#include "game/heads/HealthModel.h"
#include "game/heads/PursueService.h"
#include "game/level/Level.h"
#include "game/level/LevelService.h"
#include "game/level/Track.h"
#include "game/levelend/FightService.h"
#include "game/levelend/LevelResultStatsService.h"
#include "game/levelend/LevelendService.h"
#include "game/shooting/ShootLine.h"
#include "game/storage/GameStorage.h"
#include "game/ui/RateScreenUI.h"
#include "game/ui/ResultScreenRestartButtonUI.h"
#include "game/ui/ResultScreenThanksButtonUI.h"
#include "game/ui/ResultScreenUI.h"
#include "game/ui/UpgradeMenuButtonUI.h"
#include "game/ui/UpgradeMenuUI.h"
#include "platform/publisher/PublisherKit.h"

namespace Zorbit {

namespace {

constexpr float kMenuTapX = 0.5f;  // below the menu's widgets, off every button
constexpr float kMenuTapY = 0.35f;
constexpr int kMenuTapEvery = 30;
constexpr float kSteerY = 0.3f;
constexpr float kFingerEdge = 0.08f;  // lift the finger this close to a side of the screen
constexpr float kStickX = 0.5f;
constexpr float kStickY = 0.25f;
constexpr float kStickReach = 0.15f;  // knob distance, in screen widths
constexpr float kCloseEnough = 0.4f;  // metres between the steering point and its aim
constexpr int kSettleFrames = 20;     // let a screen's show animation play before a tap
constexpr int kRetryFrames = 60;
constexpr float kDegrees = 3.14159265f / 180.0f;

glm::vec3 Flat(glm::vec3 v) {
    v.y = 0.0f;
    return v;
}

// The stick direction that FightService turns into `world` through the camera.
glm::vec2 StickFor(const glm::vec3& world) {
    // Without a main camera the stick's x and y map straight onto world x and z.
    glm::vec3 sx(1.0f, 0.0f, 0.0f);
    glm::vec3 sy(0.0f, 0.0f, 1.0f);
    if (const Engine::Camera* camera = Engine::Camera::Main()) {
        sx = Flat(camera->GetTransform().TransformDirection({1.0f, 0.0f, 0.0f}));
        sy = Flat(camera->GetTransform().TransformDirection({0.0f, 1.0f, 0.0f}));
    }
    // Solves world = stick.x * sx + stick.y * sy on the ground plane by Cramer's rule. With sx =
    // (0,0,-1) and sy = (1,0,0) the determinant is 1, and a world direction of (1,0,0) gives the
    // stick (0,1).
    const float det = sx.x * sy.z - sx.z * sy.x;
    glm::vec2 stick(world.x, world.z);
    // The determinant vanishes when the flattened axes are parallel or one is zero, as for a level
    // camera whose up axis has no ground part; the plain x and z then stand in.
    if (std::abs(det) > 1e-5f) {
        stick = {(world.x * sy.z - world.z * sy.x) / det, (sx.x * world.z - sx.z * world.x) / det};
    }
    const float length = glm::length(stick);
    // Only the direction matters, since the caller scales it to the knob's reach. A zero vector
    // stays zero instead of being divided by its length.
    return length > 1e-5f ? stick / length : glm::vec2(0.0f);
}

bool CanPress(const Engine::Button* button) {
    return button && button->GetGameObject().ActiveInHierarchy() && button->IsInteractable();
}

template <class Widget>
Engine::Button* ButtonOf(Widget* widget) {
    // Null passes through, so CanPress(ButtonOf(widget)) copes with a widget that is not there.
    if (!widget) return nullptr;
    return widget->GetGameObject().template GetComponentInChildren<Engine::Button>();
}

}  // namespace

void AutoplayBot::Setup(GameScene& game, Engine::ScriptedPointer& pointer,
                        Platform::PublisherKit* kit, AutoplayTuning tuning) {
    _game = &game;
    _pointer = &pointer;
    _kit = kit;
    _tuning = tuning;
}

glm::vec2 AutoplayBot::Screen() const {
    // Resolved on each call, so finger positions given as screen fractions follow a change of
    // screen size.
    return _game->Container().Resolve<DEZ::IInputService>().ScreenSize();
}

void AutoplayBot::Update() {
    if (!_game) return;
    const std::optional<State> state = _game->Flow().CurrentState();
    if (!state) return;
    // _state starts empty, so the first state seen counts as a change too and gets its Enter. This
    // runs before the idle check, so the bookkeeping is not held up by finger moves still queued.
    if (state != _state) {
        _state = state;
        _framesInState = 0;
        // A wait begun on the last screen must not delay the new one.
        _waitFrames = 0;
        Enter(*state);
    }
    // Counts frames spent waiting or with a busy pointer as well, so the handlers may not see
    // every value.
    ++_framesInState;
    if (!_pointer->IsIdle()) return;
    // Checked ahead of the wait, so the frames of a wait are not used up while an advert covers
    // the game.
    if (HandleAdvert()) return;
    if (_waitFrames > 0) {
        --_waitFrames;
        return;
    }
    switch (*state) {
        case State::MainMenu: MainMenu(); break;
        case State::Game: Steer(); break;
        case State::Fight: Fight(); break;
        case State::Result: Result(); break;
        // In the other states the finger only has to be up.
        default: Lift(); break;
    }
}

void AutoplayBot::Enter(State state) {
    GameStorage& storage = _game->Storage();
    switch (state) {
        case State::MainMenu:
            // A level is closed off on the next arrival at the main menu, so coins include what
            // was paid up to then: 200 at the run's start and 345 now make 145. _reportDue is set
            // only by the result state, so a menu reached any other way reports nothing.
            if (_reportDue && _current) {
                _current->coins = storage.Money.Value() - _startMoney;
                _current->seconds = Engine::Time::GetTime() - _levelStart;
                _reportDue = false;
                // The listener gets a reference to _current, which is replaced just below, so it
                // must copy the report to keep it.
                if (OnLevel) OnLevel(*_current);
            }
            _current.emplace();
            _current->levelIndex = storage.CurrentLevel.Value();
            _current->fight = _game->Container().Resolve<LevelendService>().IsFightLevelend();
            _crowdTaken = false;
            _levelStart = Engine::Time::GetTime();
            _startMoney = storage.Money.Value();
            // Taken before the run, so that the result state can tell whether the counter has
            // grown during this level.
            _startLevelend = storage.CurrentLevelendNumber.Value();
            break;
        case State::Game:
            // Counted from the run's start: what the menu spent on upgrades is not the level's.
            _startMoney = storage.Money.Value();
            break;
        case State::FightPrepare:
        case State::FinalTrackPrepare:
            // The ending really reached replaces the expectation noted at the menu.
            if (_current) _current->fight = state == State::FightPrepare;
            SnapshotCrowd();
            break;
        case State::Result:
            if (!_current) break;
            // Does nothing if the crowd was already counted at the end of the track; it matters
            // for a run that failed before getting there.
            SnapshotCrowd();
            {
                const LevelResultStatsService::Data& data =
                    _game->Container().Resolve<LevelResultStatsService>().CurrentData();
                _current->result = data.Result;
                _current->reward = data.LevelReward;
            }
            // Filling a boss is what moves the stored counter on.
            _current->bossFilled = storage.CurrentLevelendNumber.Value() > _startLevelend;
            _reportDue = true;
            break;
        default: break;
    }
}

void AutoplayBot::SnapshotCrowd() {
    // The first call of a level wins, so the count shows the crowd as it came off the track and
    // not what a fight left of it.
    if (_crowdTaken || !_current) return;
    _crowdTaken = true;
    const std::vector<Head*> heads = _game->Container().Resolve<PursueService>().GetHeads();
    _current->crowd = static_cast<int>(heads.size());
    _current->stages.clear();
    for (const Head* head : heads) {
        const int stage = std::max(head->EvolveStage().Stage().Value(), 0);
        // The list grows to the highest stage met, with zeros in the gaps: heads at stages 0, 0
        // and 2 give 2,0,1. Negative stages were raised to 0 above, which keeps the index valid.
        if (static_cast<int>(_current->stages.size()) <= stage) {
            _current->stages.resize(static_cast<std::size_t>(stage) + 1, 0);
        }
        ++_current->stages[static_cast<std::size_t>(stage)];
    }
    if (CharacterAgent* agent = _game->Container().Resolve<CharcterService>().Agent()) {
        _current->progress = agent->Percent().Value();
    }
}

// Returns true as long as an advert is up, even when there is nothing to tap yet, and Update then
// leaves the game beneath alone.
bool AutoplayBot::HandleAdvert() {
    if (!_kit) return false;
    const Platform::AdOverlayState& advert = _kit->Overlay();
    if (advert.kind == Platform::AdOverlayKind::None) return false;
    Lift();
    if (!advert.WatchedToTheEnd()) return true;
    // The overlay is found by its object name, so renaming that object would leave the bot waiting
    // under the advert.
    Engine::GameObject* overlay = GetGameObject().GetScene().Find("AdOverlay");
    Engine::Button* close = overlay ? overlay->GetComponentInChildren<Engine::Button>() : nullptr;
    if (CanPress(close)) {
        TapButton(*close);
        _waitFrames = kSettleFrames;
    }
    return true;
}

void AutoplayBot::MainMenu() {
    Lift();
    MainCanvas& canvas = _game->Canvas();
    // While the rate screen is up the method returns whether or not its button could be pressed,
    // so no upgrade or start tap is aimed at the menu behind it.
    if (canvas.RateUs && canvas.RateUs->GetGameObject().ActiveInHierarchy()) {
        for (Engine::Button* button :
             canvas.RateUs->GetGameObject().GetComponentsInChildren<Engine::Button>()) {
            if (button->GetGameObject().GetName() == "Cancel" && CanPress(button)) {
                _waitFrames = kSettleFrames;
                TapButton(*button);
                return;
            }
        }
        return;
    }
    if (_tuning.buyUpgrades && BuyUpgrade()) return;
    // Taps fall on frames 15, 45, 75 and so on of the state. If one of these is lost to a wait,
    // the next chance comes 30 frames later.
    if (_framesInState % kMenuTapEvery == kMenuTapEvery / 2)
        _pointer->Tap(At(kMenuTapX, kMenuTapY));
}

// Returns true once a card has been tapped, which makes MainMenu skip its start tap. The run is
// therefore started only when no coin-priced card can be pressed any more.
bool AutoplayBot::BuyUpgrade() {
    UpgradeMenuUI* menu = _game->Canvas().UpgradeMenu;
    if (!menu || !menu->GetGameObject().ActiveInHierarchy()) return false;
    UpgradeMenuButtonUI* cheapest = nullptr;
    int cheapestPrice = 0;
    for (UpgradeMenuButtonUI* card :
         menu->GetGameObject().GetComponentsInChildren<UpgradeMenuButtonUI>()) {
        if (!card->Item() || !CanPress(ButtonOf(card))) continue;
        const ItemPrice price = card->Item()->GetPrice();
        if (price.Currency() != ItemCurrency::Coins) continue;
        // The strict comparison keeps the first card on equal prices: of 50, 30 and 30 the second
        // is bought.
        if (!cheapest || price.Value() < cheapestPrice) {
            cheapest = card;
            cheapestPrice = price.Value();
        }
    }
    if (!cheapest) return false;
    TapButton(*ButtonOf(cheapest));
    // The card punches and pays before it takes another tap.
    _waitFrames = kSettleFrames * 2;
    return true;
}

void AutoplayBot::Steer() {
    // Returns Lift's void result, which releases the finger and leaves in one statement.
    if (!_tuning.steer) return Lift();
    CharcterService& runner = _game->Container().Resolve<CharcterService>();
    CharacterAgent* agent = runner.Agent();
    CharacterController* controller = runner.Controller();
    Zorbit::Level* level = _game->Container().Resolve<LevelService>().CurrentLevel();
    if (!agent || !controller || !level || !agent->CurrentTrack()) return;
    const glm::vec2 screen = Screen();
    // Used as the reach to either side of the middle: offsets run from -width to width.
    const float width = agent->CurrentTrack()->Width();
    // Metres across per pixel of finger movement, as the controller turns a slide into a move.
    const float area = controller->ScreenArea() * screen.x;
    // Both values must be positive, because the metres per pixel divide by one and are themselves
    // a divisor further down.
    if (controller->_horizontalSpeed <= 0.0f || area <= 0.0f) return;
    // With a speed of 5.4 and an area of 270 pixels this is 0.02, so one metre across takes 50
    // pixels of slide.
    const float metresPerPixel = controller->_horizontalSpeed / area;
    // The first frame of a press only sets the reference: later slides are measured from this
    // anchor and the offset the runner had then. Clearing _planned keeps a target from an earlier
    // press from being favoured.
    if (!_pressed) {
        // Nothing moves the runner sideways while the finger is up, so he stands where the
        // finger's last slide put him.
        _finger = At(0.5f, kSteerY);
        _anchor = _finger;
        _anchorOffset = agent->Offset().Value();
        _commanded = _anchorOffset;
        _pointer->Press(_finger);
        _pressed = true;
        _planned = false;
        return;
    }

    JetReach jet;
    TrackPlannerTuning plan;
    // At least 1 m/s, so a runner who stands still is still planned for as if he moved ahead.
    jet.forwardSpeed = std::max(controller->ForwardSpeed(), 1.0f);
    plan.forwardSpeed = jet.forwardSpeed;
    plan.lateralSpeed = _tuning.lateralSpeed;
    plan.width = width;
    if (const ShootLine* line = runner.ShootLine()) {
        jet.distance = line->CurrentDistance().Value();
        jet.cooldown = line->CurrentCooldown().Value();
        plan.jetHalfAngle = line->CurrentAngle().Value() * 0.5f * kDegrees;
    }
    // The finger's last slide reaches the runner next frame: plan from where it puts him.
    _plan.features = TrackSurvey::Read(*level, *agent, jet, _tuning.survey);
    _plan.offset = _commanded;
    // The last target is handed back to the planner, which gives it a bonus, so the runner does
    // not waver between lanes of nearly equal worth.
    const std::optional<float> kept =
        _planned ? std::optional<float>(_plan.target) : std::optional<float>();
    _plan.target = TrackPlanner::Plan(_plan.features, _commanded, plan, kept);
    _planned = true;

    // A frame's step at 12 m/s is 0.2 m at 60 frames a second. The floor on the frame time keeps
    // the finger moving when the time step is zero.
    const float maxStep = _tuning.lateralSpeed * std::max(Engine::Time::DeltaTime(), 1.0f / 60.0f);
    // Moves from the commanded offset towards the target by at most one step, then stays on the
    // track: 0.5 with a target of 2 and a step of 0.2 becomes 0.7.
    const float next = std::clamp(
        _commanded + std::clamp(_plan.target - _commanded, -maxStep, maxStep), -width, width);
    // Worked out from the anchor and not added to the last position, so rounding does not build up
    // over a long drag.
    const float x = _anchor.x + (next - _anchorOffset) / metresPerPixel;
    if (x < screen.x * kFingerEdge || x > screen.x * (1.0f - kFingerEdge)) {
        // Lift and put the finger down again in the middle: the runner stays where he is.
        _finger = At(0.5f, kSteerY);
        _anchor = _finger;
        _anchorOffset = _commanded;
        // Both moves are queued together and _pressed stays true, so the next idle frame goes on
        // dragging from the new anchor.
        _pointer->Release().Press(_finger);
        return;
    }
    // Advanced only together with a queued drag; otherwise it would no longer match the finger's
    // position.
    _commanded = next;
    _finger.x = x;
    _pointer->DragTo(_finger, 1);
}

void AutoplayBot::Fight() {
    if (!_tuning.steer) return Lift();
    FightService& fight = _game->Container().Resolve<FightService>();
    const glm::vec3 from = fight.DesiredPoint;
    // The crowd goes for the enemy that is quickest to finish: near, and with few hit points
    // left, so that blows stop coming from it soon.
    const Head* nearest = nullptr;
    float best = 0.0f;
    for (const Head* head : fight.Fighters()) {
        if (head->IsPlayerHead()) continue;
        const float health =
            head->Health ? static_cast<float>(head->Health->Value().Value()) : 0.0f;
        // Hit points are turned into metres. At a weight of 0.05 an enemy 6 m away with 20 points
        // costs 7 and beats one 3 m away with 100 points, which costs 8.
        const float cost = glm::length(Flat(head->GetTransform().Position() - from)) +
                           health * _tuning.fightHealthWeight;
        if (!nearest || cost < best) {
            nearest = head;
            best = cost;
        }
    }
    const glm::vec3 aim = nearest ? Flat(nearest->GetTransform().Position() - from) : glm::vec3(0);
    // Lifting close to the aim keeps the steering point from swinging back and forth over it.
    if (!nearest || glm::length(aim) < kCloseEnough) return Lift();
    const glm::vec2 base = At(kStickX, kStickY);
    if (!_pressed) {
        // The stick's base goes where the drag begins, on the first move: a one-pixel move
        // puts it under the finger, and the knob then follows the finger's way from there.
        _finger = base + glm::vec2(1.0f, 0.0f);
        _pointer->Press(base).DragTo(_finger, 1);
        _pressed = true;
        return;
    }
    // The reach is a share of the screen's width on both axes, so the knob moves on a circle: 81
    // pixels on a screen 540 wide.
    _finger = base + StickFor(aim) * (kStickReach * Screen().x);
    _pointer->DragTo(_finger, 1);
}

void AutoplayBot::Result() {
    Lift();
    const ResultScreenUI* screen = _game->Canvas().Result;
    if (!screen || !screen->GetGameObject().ActiveInHierarchy()) return;
    const ResultScreenUI::Parts& parts = screen->GetParts();
    Engine::Button* thanks = ButtonOf(parts.thanksButton);
    Engine::Button* restart = ButtonOf(parts.restartButton);
    Engine::Button* button = CanPress(thanks) ? thanks : CanPress(restart) ? restart : nullptr;
    if (!button) return;
    // Holds the tap back until frame 60 of the state, even if the button can be pressed sooner.
    if (_framesInState < kSettleFrames * 3) return;
    TapButton(*button);
    // If the tap did not close the screen, it is tried again after this wait; a change of state
    // clears the wait.
    _waitFrames = kRetryFrames;
}

void AutoplayBot::Lift() {
    // Lets every handler call this freely: a release is queued only if a press is open.
    if (!_pressed) return;
    _pointer->Release();
    _pressed = false;
}

void AutoplayBot::TapButton(const Engine::Button& button) {
    const auto* rect = button.GetGameObject().GetComponent<Engine::RectTransform>();
    // A button without a rectangle is not tapped; the callers wait all the same and try again
    // later.
    if (rect) _pointer->Tap(rect->ScreenRect().Center());
}

}  // namespace Zorbit
