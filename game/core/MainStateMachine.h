#pragma once
// MainStateMachine: the game's top-level flow. Its states load the stored progress, build a
// level, wait in the main menu for the first touch, run the level on the track, hand over to a
// fight or a final track, show the result and start the next or the same level; a side state
// runs the shop. The flow holds no game logic: each state calls into the services, subscribes to
// their events while it is current and moves on when one fires or a tween it started completes.
//
// Contract:
// - Initialize creates the machine, binds the ten states and starts from Init; Init and
//   LoadLevel move on at once, so it returns with MainMenu current. The machine is visible
//   (CurrentState, __DebugRestartLevel) only once that first chain has run.
// - Every subscription a state makes ends when the state is left. So do the completion
//   callbacks of the tweens and screens a state starts (fly-over, preparations, shop exit,
//   result screen): one that arrives after its state visit was left (a debug restart, the shop
//   opened during the fly-over) does nothing, so the flow never leaves a state it is not in.
// - Dispose disposes the machine and with it the current state's subscriptions.
// - The level end is asked for when the level is built and again when the run reaches the end
//   of the track; if the tuning changed in between, the level end now chosen is prepared then.
// - The collaborators are injected into fields by Construct, before Initialize.

#include <memory>
#include <optional>
#include <string_view>

#include <glm/vec3.hpp>

#include "engine/di/ILifetime.h"
#include "engine/rx/CompositeDisposable.h"
#include "framework/statemachine/IStateMachine.h"
#include "framework/statemachine/IStateMachineTransitor.h"
#include "framework/statemachine/StateMachine.h"

namespace Engine {
class DiContainer;
}

namespace DEZ {
class IInputService;
}

namespace Zorbit {

class AdService;
class CharacterLoseService;
class CharcterService;
class Confetti;
class FightService;
class FinalTrackService;
class GameStorage;
class LevelendService;
class LevelResultStatsService;
class LevelService;
class MainCamera;
class MainCanvas;
class NewShopItemsService;
class RateUsService;
class ShopService;
class VeltoAnalytic;

class MainStateMachine : public Engine::IInitializable, public Engine::IDisposableService {
public:
    enum class State {
        Init = 0,
        LoadLevel = 1,
        MainMenu = 2,
        Game = 3,
        FightPrepare = 4,
        Fight = 5,
        FinalTrackPrepare = 6,
        FinalTrack = 7,
        Result = 8,
        Shop = 9,
    };

    MainStateMachine();
    ~MainStateMachine() override;

    // Field injection: resolves every collaborator from the container.
    void Construct(Engine::DiContainer& container);

    void Initialize() override;
    void Dispose() override;

    // Builds the current level again without advancing progress; nothing before Initialize has
    // returned. Called by the debug console.
    void __DebugRestartLevel();

    // The current state, or none before Initialize has returned and after Dispose.
    std::optional<State> CurrentState() const;

private:
    using Transitor = DEZ::IStateMachineTransitor<State>;

    void InitState(Transitor& machine, Engine::CompositeDisposable& composite);
    void LoadLevelState(Transitor& machine, Engine::CompositeDisposable& composite);
    void MainMenuState(Transitor& machine, Engine::CompositeDisposable& composite);
    void ShopState(Transitor& machine, Engine::CompositeDisposable& composite);
    void GameState(Transitor& machine, Engine::CompositeDisposable& composite);
    void FightPrepareState(Transitor& machine, Engine::CompositeDisposable& composite);
    void FightState(Transitor& machine, Engine::CompositeDisposable& composite);
    void FinalTrackPrepareState(Transitor& machine, Engine::CompositeDisposable& composite);
    void FinalTrackState(Transitor& machine, Engine::CompositeDisposable& composite);
    void ResultState(Transitor& machine, Engine::CompositeDisposable& composite);

    void StartRun(Transitor& machine, const glm::vec3& screenPosition);
    // Activates the level's arena (fight) or chooses its final track.
    void PrepareLevelend(bool fight);
    // Wraps a completion callback of the state visit that owns `composite`: `action` runs only
    // while that visit is current (and the flow alive and not disposed).
    template <class Action>
    auto WhileCurrent(Engine::CompositeDisposable& composite, Action action);

    std::unique_ptr<DEZ::StateMachine<State>> _machine;
    DEZ::IStateMachine<State>* _stateMachine = nullptr;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    bool _preparedLevelend = false;  // the level end LoadLevel prepared: true for a fight

    DEZ::IInputService* _input = nullptr;
    GameStorage* _storage = nullptr;
    LevelService* _level = nullptr;
    CharcterService* _character = nullptr;
    CharacterLoseService* _loseService = nullptr;
    MainCamera* _camera = nullptr;
    FightService* _fight = nullptr;
    FinalTrackService* _finalTrackService = nullptr;
    LevelendService* _levelendService = nullptr;
    MainCanvas* _canvas = nullptr;
    VeltoAnalytic* _analytic = nullptr;
    AdService* _ad = nullptr;
    ShopService* _shop = nullptr;
    Confetti* _confetti = nullptr;
    LevelResultStatsService* _levelStats = nullptr;
    NewShopItemsService* _newShopItems = nullptr;
    RateUsService* _rateUs = nullptr;
};

std::string_view ToString(MainStateMachine::State state);

}  // namespace Zorbit
