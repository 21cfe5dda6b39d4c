/*
 * Runs the game's flow as a state machine: load a level, menu, run, one of two level ends, result,
 * and back to loading. Entering a state calls its method with a transitor, used to move on, and a
 * composite that holds the visit's subscriptions and is disposed when the state is left. Tween and
 * screen callbacks are not in the composite, so those that change the state go through
 * WhileCurrent. States also pass data through services: the level stats are calculated before
 * Result is entered, because ResultState reads them. Construct must run before Initialize.
 */
#include "game/core/MainStateMachine.h"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/math/Quaternion.h"
#include "engine/rx/Disposable.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "framework/camera/CameraService.h"
#include "framework/input/IDeviceInputData.h"
#include "framework/input/IInputService.h"
#include "game/character/Character.h"
#include "game/character/CharacterAgent.h"
#include "game/character/CharacterLoseService.h"
#include "game/character/CharcterService.h"
#include "game/core/MainCanvas.h"
#include "game/level/Level.h"
#include "game/level/LevelService.h"
#include "game/level/Track.h"
#include "game/levelend/FightArena.h"
#include "game/levelend/FightService.h"
#include "game/levelend/FinalTrack.h"
#include "game/levelend/FinalTrackService.h"
#include "game/levelend/LevelResultStatsService.h"
#include "game/levelend/LevelendService.h"
#include "game/meta/NewShopItemsService.h"
#include "game/meta/ShopService.h"
#include "game/presentation/Confetti.h"
#include "game/presentation/MainCamera.h"
#include "game/services/AdService.h"
#include "game/services/RateUsService.h"
#include "game/services/VeltoAnalytic.h"
#include "game/shooting/CharacterShooter.h"
#include "game/shooting/WaterGunsService.h"
#include "game/storage/GameStorage.h"
#include "game/ui/Joystick.h"
#include "game/ui/ResultScreenUI.h"
#include "game/ui/SettingsButtonUI.h"
#include "game/ui/SettingsUI.h"
#include "game/ui/ShopButtonUI.h"
#include "game/ui/TutorialUI.h"
#include "game/ui/UpgradeMenuUI.h"

namespace Zorbit {

namespace {

constexpr float kCameraMoveDuration = 1.0f;
constexpr float kFinalTrackOverviewDuration = 1.2f;
constexpr float kGunHideDuration = 0.5f;
constexpr float kBossApproachDuration = 1.0f;
// This and the next value place the runner relative to the boss head: back against its forward
// direction, then up.
constexpr float kBossApproachBack = 17.5f;
constexpr float kBossApproachUp = 2.5f;
// Compared with the length of the joystick's velocity: (0.6, 0) counts as moving, while (0.3,
// 0.3), about 0.42 long, does not.
constexpr float kJoystickStartsMoving = 0.5f;

}  // namespace

MainStateMachine::MainStateMachine() = default;

// Callbacks made by WhileCurrent hold a weak pointer to this flag. Clearing it stops them from
// here on, even while the members are still being destroyed and the flag itself exists.
MainStateMachine::~MainStateMachine() {
    *_alive = false;
}

// Keeps plain pointers and owns none of these objects, so they must outlive the flow's use of
// them.
void MainStateMachine::Construct(Engine::DiContainer& container) {
    _input = &container.Resolve<DEZ::IInputService>();
    _storage = &container.Resolve<GameStorage>();
    _level = &container.Resolve<LevelService>();
    _character = &container.Resolve<CharcterService>();
    _loseService = &container.Resolve<CharacterLoseService>();
    _camera = &container.Resolve<MainCamera>();
    _fight = &container.Resolve<FightService>();
    _finalTrackService = &container.Resolve<FinalTrackService>();
    _levelendService = &container.Resolve<LevelendService>();
    _canvas = &container.Resolve<MainCanvas>();
    _analytic = &container.Resolve<VeltoAnalytic>();
    _ad = &container.Resolve<AdService>();
    _shop = &container.Resolve<ShopService>();
    _confetti = &container.Resolve<Confetti>();
    _levelStats = &container.Resolve<LevelResultStatsService>();
    _newShopItems = &container.Resolve<NewShopItemsService>();
    _rateUs = &container.Resolve<RateUsService>();
}

// Wraps a callback that may fire late, such as the end of a tween, so that it acts only during the
// visit that made it. Without this, a tween started in FightPrepare could still enter Fight after
// a debug restart had moved on to LoadLevel.
template <class Action>
auto MainStateMachine::WhileCurrent(Engine::CompositeDisposable& composite, Action action) {
    // Cleared when the visit's composite is disposed, that is when the state is left.
    auto current = std::make_shared<bool>(true);
    composite.Add(Engine::MakeDisposable([current] { *current = false; }));
    return
        [alive = std::weak_ptr<bool>(_alive), current, this, action = std::move(action)]() mutable {
            const std::shared_ptr<bool> living = alive.lock();
            // The order matters: the shared flag is tested first, because `_machine` is a member
            // and may be read only once this object is known to be alive. The null test on
            // `_machine` covers the time after Dispose.
            if (!living || !*living || !_machine || !*current) return;
            action();
        };
}

void MainStateMachine::Initialize() {
    auto machine = DEZ::StateMachine<State>::Create();
    // Adapts a state method to the two-argument handler that Bind takes. A new state needs its own
    // Bind line here and a case in ToString.
    auto bind = [this](auto method) {
        return [this, method](Transitor& transitor, Engine::CompositeDisposable& composite) {
            (this->*method)(transitor, composite);
        };
    };
    machine->Bind(State::Init, bind(&MainStateMachine::InitState))
        .Bind(State::LoadLevel, bind(&MainStateMachine::LoadLevelState))
        .Bind(State::MainMenu, bind(&MainStateMachine::MainMenuState))
        .Bind(State::Shop, bind(&MainStateMachine::ShopState))
        .Bind(State::Game, bind(&MainStateMachine::GameState))
        .Bind(State::FightPrepare, bind(&MainStateMachine::FightPrepareState))
        .Bind(State::Fight, bind(&MainStateMachine::FightState))
        .Bind(State::FinalTrackPrepare, bind(&MainStateMachine::FinalTrackPrepareState))
        .Bind(State::FinalTrack, bind(&MainStateMachine::FinalTrackState))
        .Bind(State::Result, bind(&MainStateMachine::ResultState));
    // Stored before StartFrom, because the states it starts may make WhileCurrent callbacks, and
    // those do nothing while `_machine` is null.
    _machine = std::move(machine);
    _stateMachine = &_machine->StartFrom(State::Init);
}

void MainStateMachine::Dispose() {
    // Cleared before the machine goes, since it refers to what StartFrom returned. From here
    // CurrentState gives no value and a debug restart does nothing; the test on `_machine` makes a
    // second Dispose a no-op.
    _stateMachine = nullptr;
    if (_machine) {
        _machine->Dispose();
        _machine.reset();
    }
}

// May be called in whatever state the flow is in. Leaving that state disposes its composite, and
// LoadLevelState stops a runner who is still being steered.
void MainStateMachine::__DebugRestartLevel() {
    if (_stateMachine) _stateMachine->EnterTo(State::LoadLevel);
}

std::optional<MainStateMachine::State> MainStateMachine::CurrentState() const {
    if (!_stateMachine) return std::nullopt;
    return _stateMachine->CurrentKey();
}

void MainStateMachine::InitState(Transitor& machine, Engine::CompositeDisposable&) {
    // Loaded first: AdService and NewShopItemsService are both built on GameStorage, and the menu
    // later reads the current level from it.
    _storage->Load();
    _ad->ShowBanner();
    _newShopItems->Init();
    machine.EnterTo(State::LoadLevel);
}

void MainStateMachine::LoadLevelState(Transitor& machine, Engine::CompositeDisposable&) {
    // A rebuild from the middle of a run (the debug restart) stops the runner first: he is
    // steered only between the menu's touch and the level end.
    _character->FinishControl();
    // The order counts: Build has to leave a current level before it is dereferenced below, and
    // the camera is given the agent as it stands after Restart.
    _level->Build();
    _character->Restart();
    Level& level = *_level->CurrentLevel();
    _camera->SetBackgroundData(level.Background());
    _camera->SetTarget(_character->Agent());
    PrepareLevelend(_levelendService->IsFightLevelend());
    machine.EnterTo(State::MainMenu);
}

// Readies the chosen level end and remembers the choice, which GameState compares with a fresh
// answer when the runner reaches the end. A level without an arena is let through here, but
// FightPrepareState needs one.
void MainStateMachine::PrepareLevelend(bool fight) {
    Level& level = *_level->CurrentLevel();
    if (fight) {
        if (level.Arena()) level.Arena()->GetGameObject().SetActive(true);
    } else {
        _finalTrackService->SetFinalTrack(level.FinalTracks());
    }
    _preparedLevelend = fight;
}

// Shows the menu and waits for a touch off the widgets. That touch starts one or two camera
// overviews, and the run begins when the last of them ends. The widgets stay up until StartRun, so
// a shop click during an overview still leaves for Shop, and WhileCurrent then drops the pending
// start.
void MainStateMachine::MainMenuState(Transitor& machine, Engine::CompositeDisposable& composite) {
    Level& level = *_level->CurrentLevel();
    _camera->SetBackgroundData(level.Background());
    _camera->SetTarget(_character->Agent());
    _rateUs->ShowIfEnable();
    if (_storage->CurrentLevel.Value() == 0) _canvas->Tutorial->ShowArrowsTutorial();
    _canvas->UpgradeMenu->Show();
    _canvas->SettingsButton->Show();

    composite.Add(_canvas->SettingsButton->Clicked().Subscribe([this] {
        _canvas->SettingsButton->Hide();
        // The button is hidden while the settings are open; the callback given to Show brings it
        // back.
        _canvas->Settings->Show([this] { _canvas->SettingsButton->Show(); });
    }));

    _newShopItems->Recalculate();
    _canvas->ShopButton->Show();
    composite.Add(_canvas->ShopButton->Clicked().Subscribe([this, &machine] {
        _canvas->UpgradeMenu->Hide();
        _canvas->SettingsButton->Hide();
        _canvas->ShopButton->Hide();
        machine.EnterTo(State::Shop);
    }));

    // Touches that land on a widget are filtered out, so pressing a menu button does not also
    // start the run.
    const auto offWidgets = [](DEZ::IDeviceInputData* data) { return !data->PointerOverUI(); };
    composite.Add(
        _input->TouchStarted()
            .First(offWidgets)
            .Subscribe([this, &machine, &composite, offWidgets](DEZ::IDeviceInputData* first) {
                _canvas->Tutorial->Hide();
                const Engine::SplinePath& spline = _level->CurrentLevel()->StartTrack()->Spline();
                // True means the camera is now showing the arena. The run then waits for a second
                // touch, which turns the camera back to the runner and plays the track overview;
                // otherwise the overview follows the first touch directly.
                if (_camera->OverviewArena(spline)) {
                    composite.Add(
                        _input->TouchStarted()
                            .First(offWidgets)
                            .Subscribe([this, &machine, &composite](DEZ::IDeviceInputData* second) {
                                _camera->SetTarget(_character->Agent());
                                const Engine::SplinePath& path =
                                    _level->CurrentLevel()->StartTrack()->Spline();
                                _camera->OverviewSpline(path)->OnComplete(
                                    WhileCurrent(composite, [this, &machine, second] {
                                        // The position is read when the overview ends, not when
                                        // the touch began, so the input data object has to stay
                                        // valid for the length of the tween.
                                        StartRun(machine, second->Position());
                                    }));
                            }));
                    return;
                }
                _camera->OverviewSpline(spline)->OnComplete(WhileCurrent(
                    composite, [this, &machine, first] { StartRun(machine, first->Position()); }));
            }));
}

// Control starts at the given screen position before Game is entered. It is ended by FinishControl
// when a loss starts, when either level end is prepared, or when a level is loaded.
void MainStateMachine::StartRun(Transitor& machine, const glm::vec3& screenPosition) {
    _character->StartControl(screenPosition);
    _canvas->SettingsButton->Hide();
    _canvas->ShopButton->Hide();
    _canvas->UpgradeMenu->Hide();
    machine.EnterTo(State::Game);
}

void MainStateMachine::ShopState(Transitor& machine, Engine::CompositeDisposable& composite) {
    _newShopItems->Reset();
    // The way out leads to LoadLevel, not straight to the menu, so the level is built again after
    // the visit, and MainMenuState shows the widgets that were hidden on the way in.
    _shop->Enter(WhileCurrent(composite, [&machine] { machine.EnterTo(State::LoadLevel); }));
}

// Watches the run for its two outcomes: the runner reaches the end of the track, or he loses.
// Whichever comes first leaves the state, and the other subscription goes with the composite.
void MainStateMachine::GameState(Transitor& machine, Engine::CompositeDisposable& composite) {
    _analytic->StartLevel();
    composite.Add(_character->Agent()
                      ->Percent()
                      .First([](float percent) { return percent >= 1.0f; })
                      .Subscribe([this, &machine] {
                          const bool fight = _levelendService->IsFightLevelend();
                          // The tuning changed since the level was built: the level end now
                          // chosen was not prepared yet.
                          if (fight != _preparedLevelend) PrepareLevelend(fight);
                          machine.EnterTo(fight ? State::FightPrepare : State::FinalTrackPrepare);
                      }));
    // A loss comes in two steps: steering stops as soon as it starts, but the flow stays here
    // until OnLose reports it.
    composite.Add(_loseService->OnLoseStarted().Subscribe([this] { _character->FinishControl(); }));
    composite.Add(_loseService->OnLose().Subscribe([this, &machine] {
        // Must come before EnterTo, because ResultState reads these stats. The fight and the final
        // track keep the same order.
        _levelStats->CalculateForLevel(LevelResultOption::FailTrack);
        machine.EnterTo(State::Result);
    }));
}

void MainStateMachine::FightPrepareState(Transitor& machine,
                                         Engine::CompositeDisposable& composite) {
    _character->FinishControl();
    FightArena& arena = *_level->CurrentLevel()->Arena();
    // The camera lets go of the runner, so that following him does not work against the animated
    // move to the arena.
    _camera->SetTarget(nullptr);
    _camera->CameraService().MoveToAnimated(*arena.CameraOverview(), kCameraMoveDuration,
                                            Engine::Ease::OutCubic);
    _canvas->Tutorial->ShowInfinityTutorial();
    // The end of PrepareFight decides when the fight begins. The camera move runs beside it, and
    // its duration does not hold the state back.
    _fight->PrepareFight(arena)->OnComplete(
        WhileCurrent(composite, [&machine] { machine.EnterTo(State::Fight); }));
}

void MainStateMachine::FightState(Transitor& machine, Engine::CompositeDisposable& composite) {
    _ad->ShowIntersitial(InterstitialAdType::BeforeFight);
    // Subscribed before StartFight below, so a result is heard however early it comes. The handler
    // also puts away the joystick and the tutorial that the fight used.
    composite.Add(_fight->FightFinished.Subscribe([this, &machine](bool won) {
        _levelStats->CalculateForLevel(won ? LevelResultOption::Complete
                                           : LevelResultOption::FailFight);
        _fight->FinishFight();
        _canvas->Tutorial->Hide();
        _canvas->Joystick->Hide();
        machine.EnterTo(State::Result);
    }));
    // The tutorial shown in FightPrepare goes at the first real push of the joystick; if none
    // comes, the end of the fight hides it.
    composite.Add(
        _canvas->Joystick->Velocity()
            .First([](const glm::vec2& v) { return glm::length(v) >= kJoystickStartsMoving; })
            .Subscribe([this] { _canvas->Tutorial->Hide(); }));
    _canvas->Joystick->Show();
    _fight->StartFight(*_canvas->Joystick);
}

// Takes the runner out of the player's hands, shrinks his gun to nothing and turns the camera from
// him to the last head while the final track is prepared. The next state follows when that
// preparation completes.
void MainStateMachine::FinalTrackPrepareState(Transitor& machine,
                                              Engine::CompositeDisposable& composite) {
    _character->FinishControl();
    _character->StartFinalTrack();
    // There may be no current gun. The tween is linked to the gun's object, so it is tied to that
    // object's lifetime.
    if (Engine::Transform* gun = _character->WaterGunService()->CurrentGun()) {
        Engine::Tweens::Scale(*gun, glm::vec3(0.0f), kGunHideDuration)
            ->SetLink(gun->GetGameObject());
    }
    _camera->SetTarget(nullptr);
    _finalTrackService->PrepareToFinalTrack()->OnComplete(
        WhileCurrent(composite, [&machine] { machine.EnterTo(State::FinalTrack); }));
    // Asked for after PrepareToFinalTrack has been called, so the answer reflects the prepared
    // track.
    _camera->SetTargetTransform(_finalTrackService->GetLastHeadTransform());
    FinalTrack* track = _finalTrackService->CurrentFinalTarck();
    // Both the track and its overview point are optional; without them the camera makes no
    // animated move here.
    if (track && track->PrepareCameraOverview()) {
        _camera->CameraService().MoveToAnimated(*track->PrepareCameraOverview(),
                                                kCameraMoveDuration, Engine::Ease::OutCubic);
    }
}

// Has two stages. The camera may first follow the last head along the track; when
// FinalTrackHeadDone fires, it moves to an overview while the runner starts shooting and moves up
// to the boss. FinalTrackFinished then settles the result.
void MainStateMachine::FinalTrackState(Transitor& machine, Engine::CompositeDisposable& composite) {
    _camera->CanMoveToTarget = true;
    _finalTrackService->ExecuteFinalTrack();
    composite.Add(_finalTrackService->FinalTrackHeadDone.Subscribe([this] {
        // Following is switched off before the animated move, so that the two do not both steer
        // the camera.
        _camera->CanMoveToTarget = false;
        FinalTrack* track = _finalTrackService->CurrentFinalTarck();
        if (track && track->CameraOverview()) {
            _camera->CameraService().MoveToAnimated(
                *track->CameraOverview(), kFinalTrackOverviewDuration, Engine::Ease::OutCubic);
        }
        _character->Shooter()->StartShoot();
        CharacterAgent& agent = *_character->Agent();
        // The offset is reset and applied before the tween below takes over the body, so the
        // approach starts from the updated position.
        agent.Offset().SetValue(0.0f);
        agent.UpdatePosition();
        Engine::Transform* gun = _character->WaterGunService()->CurrentGun();
        if (gun) gun->SetLocalRotation(Engine::Quaternion::Identity);
        if (Engine::Transform* boss = _finalTrackService->BossHeadTransform()) {
            // With the boss at (0, 0, 100) and its forward at (0, 0, 1), the runner ends at (0,
            // 2.5, 82.5).
            const glm::vec3 target = boss->Position() - boss->Forward() * kBossApproachBack +
                                     glm::vec3(0.0f, kBossApproachUp, 0.0f);
            Engine::Transform& body = _character->Character()->GetGameObject().GetTransform();
            Engine::Tweens::Move(body, target, kBossApproachDuration)
                ->SetLink(body.GetGameObject());
        }
        if (gun) {
            // The gun was scaled to zero in FinalTrackPrepare. It grows back to twice unit scale
            // in the same second as the approach.
            Engine::Tweens::Scale(*gun, glm::vec3(2.0f), kBossApproachDuration)
                ->SetLink(gun->GetGameObject());
        }
    }));
    composite.Add(_finalTrackService->FinalTrackFinished.Subscribe([this, &machine](bool done) {
        _levelStats->CalculateForLevel(done ? LevelResultOption::Complete
                                            : LevelResultOption::FailLevelend);
        machine.EnterTo(State::Result);
    }));
}

void MainStateMachine::ResultState(Transitor& machine, Engine::CompositeDisposable& composite) {
    // A copy, also captured by the callback below, so the decision made when the screen closes
    // rests on the result that was shown.
    const LevelResultStatsService::Data data = _levelStats->CurrentData();
    _analytic->FinishLevel(data.Result);
    if (data.IsLevelComplete()) {
        _confetti->Show();
    } else {
        _ad->ShowIntersitial(InterstitialAdType::AtFail);
    }
    _canvas->Result->Show(WhileCurrent(composite, [this, &machine, data] {
        _confetti->Hide();
        // Success moves on to the next level before LoadLevel builds it; otherwise the current
        // level stays and is built again.
        if (LevelResultOptionExtensions::IsSucces(data.Result)) {
            _ad->ShowIntersitial(InterstitialAdType::AfterFight);
            _level->ToNextLevel();
        }
        machine.EnterTo(State::LoadLevel);
    }));
}

std::string_view ToString(MainStateMachine::State state) {
    switch (state) {
        case MainStateMachine::State::Init: return "Init";
        case MainStateMachine::State::LoadLevel: return "LoadLevel";
        case MainStateMachine::State::MainMenu: return "MainMenu";
        case MainStateMachine::State::Game: return "Game";
        case MainStateMachine::State::FightPrepare: return "FightPrepare";
        case MainStateMachine::State::Fight: return "Fight";
        case MainStateMachine::State::FinalTrackPrepare: return "FinalTrackPrepare";
        case MainStateMachine::State::FinalTrack: return "FinalTrack";
        case MainStateMachine::State::Result: return "Result";
        case MainStateMachine::State::Shop: return "Shop";
    }
    // Reached only by a value outside the named states. With no default case in the switch, a
    // compiler can warn when a new state is not handled.
    return "Unknown";
}

}  // namespace Zorbit
