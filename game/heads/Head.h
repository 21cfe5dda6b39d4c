#pragma once
// Head: the root of every head object: a thirsty head on the track, a reward head on its advert
// flask, an enemy on a fight arena, the boss of a final track. What a head does is decided by
// its flags and its behaviour state machine (Head::State).
//
// Contract:
// - The editor fields (_id .. _isShopHead) are set by the template and by placement code; the
//   flags only before the head starts (SetRewardAd, SetShopHead, SetFighter, SetBossHead are
//   called right after the head is instantiated). Construct takes the services from the
//   container.
// - Start-up runs in Start (the first frame after creation): thirst (the tuned reward thirst for
//   a reward head), evolution, the parts below the head, the fighter, the trigger hidden, then
//   the machine starts from GetStartState(). Without a config the start-up throws
//   std::logic_error.
// - The three subjects exist from construction. OnPursueAdded fires when the head takes up its
//   own crowd place, OnPursueMerged when it has merged into another head (it is inactive by
//   then), OnBossHeadFulled once when a boss has drunk its fill.
// - Evolve(v) changes the stage (clamped); its feedback (evolve for v > 0, degrade otherwise)
//   is left out while the head is jumping into the crowd.
// - TakeDamage knocks back first, then blinks, then lowers Health (made on entering
//   FightMelee), so a head killed by a hit carries that hit's knock-back into its death.
// - PlayMouthAnimation disposes the machine for good (the head reacts to nothing any more),
//   hides the trigger and chews once. A poop fill disposes it too. Commands that enter a state
//   (PlayDeath) must not be called after that.
// - Destroying the head stops its hopping and disposes its machine.
// - State reads (CurrentState, IsRanged, Radius, Damage) are valid from start-up on.
// - PlayShopScreamAnimation shouts through the presenter (PlayShopScream);
//   PlayShopWeaponAnimation(duration) raises the hands' attack pose and lowers it after
//   `duration` seconds of unscaled time (nothing is left to run once the head is destroyed).

#include <cstdint>
#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/di/IInjectable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "engine/tween/Sequence.h"
#include "framework/statemachine/StateMachine.h"
#include "game/heads/EvolveHeadModel.h"
#include "game/heads/HealthModel.h"
#include "game/heads/PursueService.h"
#include "game/heads/ShopScreamData.h"
#include "game/heads/ThirstModel.h"

namespace Zorbit {

class AdHeadFlask;
class AdHeadFlaskFactory;
class AdService;
class CharacterImmortalityService;
class DVRWrapper;
class EvolveHeadsRepository;
class FightService;
class FinalTrackService;
class HeadBannerContainer;
class HeadEvolveSet;
class HeadFighter;
class HeadPresenter;
class HeadTrigger;
class RewardHeadRepository;
class Sound;
class WaterShootable;
struct HeadConfig;

class Head : public Engine::Component, public Engine::IInjectable {
public:
    enum class State : std::int32_t {
        Thirst = 0,
        JumpToPursue = 1,
        Pursue = 2,
        FightPrepare = 3,
        FightMelee = 4,  // melee and ranged heads alike
        FightRange = 5,  // never entered
        FinalRun = 6,
        Death = 7,
        Merge = 8,
        AdRewardThirst = 9,
        Kill = 10,
        Shop = 11,
    };

    // --- editor fields ---
    int _id = 0;
    bool _canRanged = false;
    bool _isFighter = false;
    bool _isBossHead = false;
    bool _isRewardAdHead = false;
    ThirstModel _thirst;
    EvolveHeadModel _evolve;
    const HeadConfig* _config = nullptr;
    bool _isShopHead = false;

    // Hit points of the current fight; null before the head first fights.
    std::unique_ptr<HealthModel> Health;
    Engine::Subject<Head*> OnPursueAdded;
    Engine::Subject<Head*> OnPursueMerged;
    Engine::Subject<Engine::Unit> OnBossHeadFulled;

    Head();
    ~Head() override;

    void Construct(Engine::DiContainer& container) override;

    // Set before the head starts.
    void SetRewardAd() { _isRewardAdHead = true; }
    void SetShopHead() { _isShopHead = true; }
    void SetFighter(bool isFighter) { _isFighter = isFighter; }
    void SetBossHead(bool isBossHead) { _isBossHead = isBossHead; }

    State GetStartState() const;
    void Evolve(int value);
    void SetEvolve(int evolveStage);
    void Punch(const glm::vec3& punchVelocity);
    void TakeDamage(int damage, const glm::vec3& punchVelocity);
    void PlayDeath();
    void LookAt(const glm::vec3& pos);
    void PlayMouthAnimation();
    // The shop room's display head.
    // The shout's sequence (bound to the head's life), or null without a presenter.
    Engine::SequencePtr PlayShopScreamAnimation(const std::shared_ptr<Sound>& screamSound,
                                                const ShopScreamData& data);
    void PlayShopWeaponAnimation(float duration);

    bool IsRanged() const;
    int ID() const { return _id; }
    bool IsPlayerHead() const { return !_isFighter; }
    const HeadConfig& Config() const;
    ThirstModel& Thirst() { return _thirst; }
    const ThirstModel& Thirst() const { return _thirst; }
    EvolveHeadModel& EvolveStage() { return _evolve; }
    const EvolveHeadModel& EvolveStage() const { return _evolve; }
    HeadEvolveSet* EvolveSet() const { return _headEvolveSet; }
    Zorbit::HeadPresenter* HeadPresenter() const { return _presenter; }
    HeadTrigger* Trigger() const { return _headTrigger; }
    float Radius() const { return _evolve.CurrentData().Radius(); }
    int Damage() const { return _evolve.CurrentData().Damage(); }
    bool IsStunned() const;
    State CurrentState() const;
    // The crowd place given when the jump began; null before.
    const PursueService::PlacePtr& PursuePlace() const { return _pursuePlace; }
    HeadFighter* Fighter() const { return _headFighter.get(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    using Transitor = DEZ::IStateMachineTransitor<State>;

    void StartUp();
    void DisposeMachine();
    // Enters `state` if the machine still runs (advert callbacks arrive at any time).
    void EnterIfRunning(State state);

    void ThirstState(Transitor& transitor, Engine::CompositeDisposable& composite);
    void AdRewardThirstState(Transitor& transitor, Engine::CompositeDisposable& composite);
    void JumpToPursueState(Transitor& transitor, Engine::CompositeDisposable& composite);
    void PursueState(Transitor& transitor, Engine::CompositeDisposable& composite);
    void FightPrepareState(Transitor& transitor, Engine::CompositeDisposable& composite);
    void FightMeleeState(Transitor& transitor, Engine::CompositeDisposable& composite);
    void FinalRunState(Transitor& transitor, Engine::CompositeDisposable& composite);
    void DeathState(Transitor& transitor, Engine::CompositeDisposable& composite);
    void MergeState(Transitor& transitor, Engine::CompositeDisposable& composite);
    void KillState(Transitor& transitor, Engine::CompositeDisposable& composite);
    void ShopState(Transitor& transitor, Engine::CompositeDisposable& composite);
    void RewardFilled(AdHeadFlask* flask, Engine::AliveToken flaskAlive);

    WaterShootable* _shootable = nullptr;
    Zorbit::HeadPresenter* _presenter = nullptr;
    HeadEvolveSet* _headEvolveSet = nullptr;
    HeadTrigger* _headTrigger = nullptr;
    HeadBannerContainer* _bannerContainer = nullptr;
    PursueService* _pursueService = nullptr;
    CharacterImmortalityService* _characterImmortality = nullptr;
    FightService* _fightService = nullptr;
    FinalTrackService* _finalTrackService = nullptr;
    AdService* _adService = nullptr;
    AdHeadFlaskFactory* _flaskFactory = nullptr;
    RewardHeadRepository* _rewardHeadRepository = nullptr;
    EvolveHeadsRepository* _evolveRepository = nullptr;
    DVRWrapper* _dvr = nullptr;
    std::unique_ptr<DEZ::StateMachine<State>> _machine;
    DEZ::IStateMachine<State>* _stateMachine = nullptr;
    PursueService::PlacePtr _pursuePlace;
    std::unique_ptr<HeadFighter> _headFighter;
};

const char* ToString(Head::State state);

}  // namespace Zorbit
