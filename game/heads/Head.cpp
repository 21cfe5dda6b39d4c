/*
 * Runs a head's behaviour as a state machine: start-up gathers the parts, binds the state methods
 * and starts from the state the flags select. Each state method receives a composite for its
 * subscriptions and tweens, which end when the state is left. A track head drinks, jumps to a
 * crowd place and then either pursues or merges into the head that owns the place. A fight takes
 * pursuing heads and enemies through preparation and melee to death, while reward heads wait on an
 * advert to join the crowd or fade out.
 */
#include "game/heads/Head.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Observable.h"
#include "engine/tween/Tweens.h"
#include "game/character/CharacterImmortalityService.h"
#include "game/heads/HeadConfig.h"
#include "game/heads/HeadPresenter.h"
#include "game/heads/HeadTrigger.h"
#include "game/heads/view/HeadEvolveSet.h"
#include "game/heads/view/HeadView.h"
#include "game/levelend/FightService.h"
#include "game/levelend/FinalTrackService.h"
#include "game/levelend/HeadFighter.h"
#include "game/meta/EvolveHeadsRepository.h"
#include "game/meta/RewardHeadRepository.h"
#include "game/presentation/Sound.h"
#include "game/services/AdService.h"
#include "game/services/RewardedAdType.h"
#include "game/shooting/WaterShootable.h"
#include "game/storage/DVRWrapper.h"
#include "game/track/AdHeadFlask.h"
#include "game/track/AdHeadFlaskFactory.h"
#include "game/ui/BannerHead.h"
#include "game/ui/HeadBannerContainer.h"

namespace Zorbit {

namespace {

// Ends a tween (without completing it) when the state that started it is left.
Engine::Disposable KillOnDispose(const Engine::TweenPtr& tween) {
    // Only a weak pointer is held, so the composite does not keep the tween alive, and disposing
    // after the tween is gone does nothing.
    return Engine::MakeDisposable([weak = std::weak_ptr<Engine::Tween>(tween)] {
        if (auto alive = weak.lock()) alive->Kill();
    });
}

}  // namespace

const char* ToString(Head::State state) {
    switch (state) {
        case Head::State::Thirst: return "Thirst";
        case Head::State::JumpToPursue: return "JumpToPursue";
        case Head::State::Pursue: return "Pursue";
        case Head::State::FightPrepare: return "FightPrepare";
        case Head::State::FightMelee: return "FightMelee";
        case Head::State::FightRange: return "FightRange";
        case Head::State::FinalRun: return "FinalRun";
        case Head::State::Death: return "Death";
        case Head::State::Merge: return "Merge";
        case Head::State::AdRewardThirst: return "AdRewardThirst";
        case Head::State::Kill: return "Kill";
        case Head::State::Shop: return "Shop";
    }
    // Reached only by a value outside the enum, such as a cast integer.
    return "?";
}

// Defined here because the header only forward-declares HeadFighter, and the unique_ptr needs the
// complete type to delete it.
Head::Head() = default;
Head::~Head() = default;

void Head::Construct(Engine::DiContainer& container) {
    _pursueService = &container.Resolve<PursueService>();
    _fightService = &container.Resolve<FightService>();
    _adService = &container.Resolve<AdService>();
    _flaskFactory = &container.Resolve<AdHeadFlaskFactory>();
    _rewardHeadRepository = &container.Resolve<RewardHeadRepository>();
    _evolveRepository = &container.Resolve<EvolveHeadsRepository>();
    _finalTrackService = &container.Resolve<FinalTrackService>();
    _characterImmortality = &container.Resolve<CharacterImmortalityService>();
    _dvr = &container.Resolve<DVRWrapper>();
}

// The first flag set wins, so a head marked both shop head and fighter starts in Shop. The boss
// flag is not consulted: a boss with no other flag starts in Thirst and differs only once it is
// full.
Head::State Head::GetStartState() const {
    if (_isShopHead) return State::Shop;
    if (_isFighter) return State::FightPrepare;
    if (_isRewardAdHead) return State::AdRewardThirst;
    return State::Thirst;
}

void Head::Start() {
    StartUp();
}

void Head::StartUp() {
    const HeadConfig& config = Config();
    if (!_dvr || !_fightService) throw std::logic_error("Head: started without Construct");

    _thirst.Setup(_isRewardAdHead ? _dvr->RewardHeadThirst() : _thirst._max);
    // Must run before the evolve set is set up below, because Stage() throws until then.
    _evolve.Setup();

    Engine::GameObject& self = GetGameObject();
    _shootable = self.GetComponentInChildren<WaterShootable>(true);
    _headTrigger = self.GetComponentInChildren<HeadTrigger>(true);
    _bannerContainer = self.GetComponentInChildren<HeadBannerContainer>(true);
    _presenter = self.GetComponent<Zorbit::HeadPresenter>();
    _headEvolveSet = self.GetComponentInChildren<HeadEvolveSet>(true);
    // The presenter is the one part created when absent, so the states use it without a check; the
    // other parts may be null.
    if (!_presenter) _presenter = &self.AddComponent<Zorbit::HeadPresenter>();
    _presenter->Setup(config);
    if (_headEvolveSet) _headEvolveSet->Setup(_evolve.Stage());

    _headFighter = std::make_unique<HeadFighter>(*this, *_fightService, config, _headEvolveSet);
    if (_headTrigger) _headTrigger->Hide();

    _machine = DEZ::StateMachine<State>::Create();
    // Wraps a state method in the callable the machine stores. It captures this, so the machine
    // must stop before the head is gone; OnDestroy sees to that.
    auto bind = [this](void (Head::*method)(Transitor&, Engine::CompositeDisposable&)) {
        return [this, method](Transitor& transitor, Engine::CompositeDisposable& composite) {
            (this->*method)(transitor, composite);
        };
    };
    _machine->Bind(State::Thirst, bind(&Head::ThirstState))
        .Bind(State::JumpToPursue, bind(&Head::JumpToPursueState))
        .Bind(State::Pursue, bind(&Head::PursueState))
        .Bind(State::FightPrepare, bind(&Head::FightPrepareState))
        .Bind(State::FightMelee, bind(&Head::FightMeleeState))
        .Bind(State::FinalRun, bind(&Head::FinalRunState))
        .Bind(State::Death, bind(&Head::DeathState))
        .Bind(State::Merge, bind(&Head::MergeState))
        .Bind(State::AdRewardThirst, bind(&Head::AdRewardThirstState))
        .Bind(State::Kill, bind(&Head::KillState))
        .Bind(State::Shop, bind(&Head::ShopState));
    // Kept before the start: a state may call commands on the machine as it starts.
    _stateMachine = _machine.get();
    _machine->StartFrom(GetStartState());
}

void Head::OnDestroy() {
    // The presenter is a component of its own and may already be destroyed at this point, hence
    // the IsAlive check.
    if (_presenter && _presenter->IsAlive()) _presenter->StopJumping();
    DisposeMachine();
}

void Head::DisposeMachine() {
    // Can be reached twice, for example by a poop fill and later by OnDestroy. The machine object
    // is kept, so _stateMachine does not dangle.
    if (_machine) _machine->Dispose();
}

void Head::EnterIfRunning(State state) {
    if (_machine && !_machine->IsDisposed()) _machine->EnterTo(state);
}

// --- commands ---

void Head::Evolve(int value) {
    // Throws before start-up, since the model has no stage until Setup.
    _evolve.ChangeEvolve(value);
    if (CurrentState() == State::JumpToPursue || !_presenter) return;
    if (value <= 0) {
        _presenter->PlayDegrade();
    } else {
        _presenter->PlayEvolve();
    }
}

void Head::SetEvolve(int evolveStage) {
    _evolve.SetEvolve(evolveStage);
}

void Head::Punch(const glm::vec3& punchVelocity) {
    if (_headFighter) _headFighter->Punch(punchVelocity);
}

void Head::TakeDamage(int damage, const glm::vec3& punchVelocity) {
    Punch(punchVelocity);
    if (_presenter) _presenter->PlayTakeDamage();
    // Null until FightMelee, so earlier hits only knock back and blink. In a fight, emptying it
    // triggers the move to Death that FightMeleeState subscribed to.
    if (Health) Health->TakeDamage(damage);
}

void Head::PlayDeath() {
    if (!_stateMachine) throw std::logic_error("Head: PlayDeath before the head started");
    _stateMachine->EnterTo(State::Death);
}

void Head::LookAt(const glm::vec3& pos) {
    Engine::Transform& transform = GetTransform();
    // The target's height is replaced by the head's own, so the head turns without tilting: a
    // target at (3, 5, 2) seen from height 1 becomes (3, 1, 2).
    transform.LookAt(glm::vec3(pos.x, transform.Position().y, pos.z));
}

void Head::PlayMouthAnimation() {
    DisposeMachine();
    if (_headTrigger) _headTrigger->Hide();
    if (_presenter) _presenter->PlayMouthChew();
}

Engine::SequencePtr Head::PlayShopScreamAnimation(const std::shared_ptr<Sound>& screamSound,
                                                  const ShopScreamData& data) {
    return _presenter ? _presenter->PlayShopScream(screamSound, data) : nullptr;
}

void Head::PlayShopWeaponAnimation(float duration) {
    if (!_headEvolveSet) return;
    _headEvolveSet->PlayAttack();
    HeadEvolveSet* set = _headEvolveSet;
    // The link below covers only this head's object; the evolve set has its own life, so the
    // callback checks its token as well.
    const Engine::AliveToken setAlive = set->GetAliveToken();
    Engine::Tweens::DelayedCall(duration, [set, setAlive] {
        if (setAlive) set->StopAttack();
    })->SetLink(GetGameObject());
}

// --- reads ---

bool Head::IsRanged() const {
    // Stages count from 0, so a head that can be ranged becomes so at its third stage.
    return _canRanged && _evolve.Stage().Value() >= 2;
}

const HeadConfig& Head::Config() const {
    if (!_config) throw std::logic_error("Head: no HeadConfig set on '" + GetName() + "'");
    return *_config;
}

bool Head::IsStunned() const {
    return _headFighter && _headFighter->IsStunned();
}

Head::State Head::CurrentState() const {
    // Reads as Thirst before start-up, whichever state the flags will select.
    return _stateMachine ? _stateMachine->CurrentKey() : State::Thirst;
}

// --- states ---

void Head::ThirstState(Transitor& transitor, Engine::CompositeDisposable& composite) {
    if (_headTrigger) _headTrigger->Show();
    _presenter->EnableShake();
    _presenter->UpdateThirstView(_thirst.Ratio().Value(), 0.0f);
    // A stored stage beyond this head's stages reads as its highest.
    _evolve.SetIfBigger(std::min(_evolveRepository->GetEvolve(_id), _evolve.MaxStage()));
    // Without a shootable part the head stays thirsty, as nothing else in this method moves it on.
    if (!_shootable) return;

    // The shot that empties the thirst ends the drinking in one of three ways: a poop shot
    // disposes the machine, a boss reports that it is full, and any other head jumps to the crowd
    // after a short delay.
    composite.Add(_shootable->Shooted().Subscribe(
        [this, &transitor, &composite](const WaterShootable::ShootData& shot) {
            _thirst.Decrease(shot.Damage);
            _presenter->DisableShake();
            _presenter->UpdateThirstView(_thirst.Ratio().Value(), shot.Duration);
            const bool empty = _thirst.IsEmpty().Value();
            // Only the kind of the emptying shot decides the outcome. Earlier poop shots show
            // their effects, yet an ordinary last shot still sends the head on.
            if (shot.IsPoop) {
                if (Zorbit::HeadView* view = _presenter->HeadView()) view->SetRenderMaterial(true);
                _presenter->PlayStinkyPoop();
                if (!empty) return;
                if (_headTrigger) _headTrigger->Hide();
                // The thirst itself is 0 here; only the displayed level is set back to 0.3.
                _presenter->UpdateThirstView(0.3f, 0.0f);
                _presenter->PlayStinkySplat();
                composite.Clear();
                DisposeMachine();  // the composite is gone after this: nothing may follow
                return;
            }
            _presenter->Drunk();
            if (!empty) return;
            // Drops both subscriptions, so later shots cannot start a second jump or bring the
            // shake back. The delay is added to the composite only afterwards, or it would be
            // killed here too.
            composite.Clear();
            if (_headTrigger) _headTrigger->Hide();
            if (_isBossHead) {
                // The machine stays in Thirst with its subscriptions gone; what follows is up to
                // the listeners.
                OnBossHeadFulled.OnNext(Engine::Unit{});
                return;
            }
            // Half the shot's duration: a shot of 0.4 seconds starts the jump after 0.2.
            Engine::TweenPtr delay = Engine::Tweens::DelayedCall(
                shot.Duration * 0.5f, [&transitor] { transitor.EnterTo(State::JumpToPursue); });
            delay->SetLink(GetGameObject());
            // Leaving the state another way, such as through PlayDeath, cancels the pending jump.
            composite.Add(KillOnDispose(delay));
        }));
    composite.Add(_shootable->Shooted().Throttle(Config().ShakeAfreshInterval).Subscribe([this] {
        _presenter->EnableShake();
    }));
}

void Head::AdRewardThirstState(Transitor&, Engine::CompositeDisposable& composite) {
    AdHeadFlask& flask = _flaskFactory->CreateFor(*this);
    // The flask is a separate object that may go before the head, so later callbacks test this
    // token before touching it.
    const Engine::AliveToken flaskAlive = flask.GetAliveToken();
    _presenter->SettleOn(flask);
    _presenter->SetHeadFire(true);
    if (_bannerContainer) {
        // The empty third field is where FightMeleeState passes the health ratio; no Health has
        // been made yet.
        _bannerContainer->ShowRewardBanner(BannerHead{&GetTransform(), _isFighter, {}},
                                           Config().BannerShowDuration);
    }
    // Goes straight to the highest stage without asking the repository, unlike ThirstState and
    // ShopState.
    _evolve.SetMax();
    _presenter->UpdateThirstView(0.0f, 0.0f);

    AdHeadFlask* flaskPtr = &flask;
    composite.Add(flask.Shooted().Subscribe([this, flaskPtr, flaskAlive,
                                             &composite](const WaterShootable::ShootData& shot) {
        _thirst.Decrease(shot.Damage);
        // The fill is the inverse of the thirst: a ratio of 0.25 left shows the flask at 0.75.
        if (flaskAlive) flaskPtr->SetFill(1.0f - _thirst.Ratio().Value(), shot.Duration);
        if (!_thirst.IsEmpty().Value()) return;
        composite.Clear();
        // Waits the whole duration, not half as in ThirstState, so the last fill has its time
        // before the advert opens.
        Engine::TweenPtr delay = Engine::Tweens::DelayedCall(
            shot.Duration, [this, flaskPtr, flaskAlive] { RewardFilled(flaskPtr, flaskAlive); });
        delay->SetLink(GetGameObject());
        composite.Add(KillOnDispose(delay));
    }));
}

void Head::RewardFilled(AdHeadFlask* flask, Engine::AliveToken flaskAlive) {
    _presenter->SetHeadFire(false);
    const Engine::AliveToken alive = GetAliveToken();
    const float hideDuration = Config().BannerHideDuration;
    // Shared by both ways out. Flask and head are checked separately, since either may be gone by
    // the time the advert is over.
    auto hideFlaskAndBanner = [this, alive, flask, flaskAlive, hideDuration] {
        if (flaskAlive) flask->Hide();
        if (alive && _bannerContainer) _bannerContainer->HideRewardBanner(hideDuration);
    };
    // With no advert to show, the head fades out just as it does in the second advert callback.
    if (!_adService->IsRewardedAvailable().Value()) {
        EnterIfRunning(State::Kill);
        hideFlaskAndBanner();
        return;
    }
    _adService->ShowRewarded(
        RewardedAdType::RewardHead,
        [this, alive] {
            // The head can be destroyed while the advert is showing, so members are touched only
            // after this check.
            if (!alive) return;
            // The id is stored even if the machine has been disposed meanwhile and the jump below
            // is dropped.
            _rewardHeadRepository->AddIfNotExist(_id);
            EnterIfRunning(State::JumpToPursue);
            _characterImmortality->EnableGameImmortal();
        },
        [this, alive] {
            if (alive) EnterIfRunning(State::Kill);
        },
        hideFlaskAndBanner);
}

void Head::JumpToPursueState(Transitor& transitor, Engine::CompositeDisposable& composite) {
    _pursuePlace = _pursueService->GetPlace(*this);
    Engine::TweenPtr jump = _presenter->JumpToPursuePlace(*_pursuePlace);
    // Ownership is read on landing, not at take-off. The place's own head goes on to pursue; any
    // other head merges into the owner.
    jump->OnComplete([this, &transitor] {
        transitor.EnterTo(_pursuePlace->Head() == this ? State::Pursue : State::Merge);
    });
    // A jump cut short is killed without completing, so the callback above does not fire and
    // cannot override the new state.
    composite.Add(KillOnDispose(jump));
}

void Head::PursueState(Transitor& transitor, Engine::CompositeDisposable& composite) {
    OnPursueAdded.OnNext(this);
    _presenter->StartJumping();
    composite.Add(Engine::Observable<>::EveryUpdate().Subscribe(
        [this] { _presenter->MoveToPlace(*_pursuePlace); }));
    // Whichever service reports first takes the head out of the crowd; the other subscription ends
    // with the state.
    composite.Add(_fightService->OnFightPrepared.Subscribe(
        [&transitor] { transitor.EnterTo(State::FightPrepare); }));
    composite.Add(_finalTrackService->OnFinalTrackPrepared.Subscribe(
        [&transitor] { transitor.EnterTo(State::FinalRun); }));
}

void Head::FightPrepareState(Transitor& transitor, Engine::CompositeDisposable& composite) {
    _presenter->StopJumping();
    _presenter->PrepareToFight();
    composite.Add(_fightService->OnFightStarted.Subscribe([this, &transitor] {
        // Hopping stopped on entry and starts again only with the fight itself.
        _presenter->StartJumping();
        transitor.EnterTo(State::FightMelee);
    }));
}

void Head::FightMeleeState(Transitor& transitor, Engine::CompositeDisposable& composite) {
    // Made before the head is registered, so a hit arriving through the fight finds it. Each entry
    // makes a new one from the current stage, so damage does not carry over into another fight.
    Health = std::make_unique<HealthModel>(_evolve.CurrentData().Health());
    _fightService->RegisterHead(*this);
    // The ranged choice is taken from the stage at this moment; a later stage change does not
    // reach the fighter from here.
    _headFighter->Initialize(IsRanged());
    composite.Add(
        Engine::Observable<>::EveryUpdate().Subscribe([this] { _headFighter->Process(); }));
    if (_bannerContainer) {
        _bannerContainer->ShowFightBanner(BannerHead{&GetTransform(), _isFighter, Health->Ratio()},
                                          Config().BannerShowDuration);
    }
    // First with this predicate passes over false values and ends after the first true, so one
    // fight enters Death at most once from here.
    composite.Add(
        Health->IsEmpty().First([](bool empty) { return empty; }).Subscribe([this, &transitor] {
            if (_bannerContainer) {
                _bannerContainer->HideFightBanner(Config().BannerHideDuration);
            }
            _headFighter->Stop();
            transitor.EnterTo(State::Death);
        }));
}

void Head::FinalRunState(Transitor&, Engine::CompositeDisposable&) {
    // The hopping begun in PursueState is not stopped here.
    if (_headEvolveSet) _headEvolveSet->PlayAttack();
}

void Head::DeathState(Transitor&, Engine::CompositeDisposable&) {
    _presenter->StopJumping();
    // The fighter is made in StartUp, so it exists even when PlayDeath() is called outside a
    // fight.
    _presenter->PlayDeath(_headFighter->PunchPosition());
}

void Head::MergeState(Transitor&, Engine::CompositeDisposable&) {
    // The owner gains one stage, clamped at its highest: stage 1 becomes 2, and a head at
    // MaxStage() stays there.
    if (Head* owner = _pursuePlace ? _pursuePlace->Head() : nullptr) owner->Evolve(1);
    GetGameObject().SetActive(false);
    // Comes last, so a listener may act on this head without any later step here undoing it.
    OnPursueMerged.OnNext(this);
}

void Head::KillState(Transitor&, Engine::CompositeDisposable&) {
    Engine::GameObject* self = &GetGameObject();
    // The object is only deactivated, and only when the fade reports its end, so this state leaves
    // pointers to the head valid.
    _presenter->PlayFadeKill(1.0f, [self] { self->SetActive(false); });
}

void Head::ShopState(Transitor&, Engine::CompositeDisposable& composite) {
    _presenter->PlayTakeDamage();
    // A stored stage of 5 with MaxStage() 3 gives 3; a start stage already above the stored one is
    // kept.
    _evolve.SetIfBigger(std::min(_evolveRepository->GetEvolve(_id), _evolve.MaxStage()));
    // Subscribing delivers the current stage at once, and Skip(1) drops it, so entering the shop
    // plays no evolve effect. DistinctUntilChanged filters out writes of an equal stage, which
    // Stage() would otherwise pass on.
    composite.Add(_evolve.Stage().DistinctUntilChanged().Skip(1).Subscribe(
        [this] { _presenter->PlayEvolve(); }));
}

}  // namespace Zorbit
