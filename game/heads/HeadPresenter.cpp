/*
 * Turns the requests of a head's logic into tweens, direct transform writes and calls on the view
 * and effects below it. Setup comes first, because the settings are read through Config(), which
 * throws until then, while a view or effects object that was not found is skipped by null checks.
 * The crowd motion is split by axis: the bob writes only the height and MoveToPlace only x, z and
 * the rotation, so both can run in the same frame. Callbacks that fire later hold a plain view
 * pointer together with an alive token and test the token before using the pointer.
 */
#include "game/heads/HeadPresenter.h"

#include <cmath>
#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/rx/AddTo.h"
#include "engine/rx/Observable.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/heads/HeadConfig.h"
#include "game/heads/view/HeadVFX.h"
#include "game/heads/view/HeadView.h"
#include "game/presentation/Sound.h"
#include "game/track/AdHeadFlask.h"

namespace Zorbit {

namespace {

// The child that carries the head's looks, which the death spin turns.
Engine::Transform* FindViewChild(Engine::Transform& root, HeadView* view) {
    // The view found by Setup wins. Without one, a direct child named "View", the name
    // BuildHeadTemplate gives the looks, is still enough for the death spin.
    if (view) return &view->GetTransform();
    for (int i = 0; i < root.ChildCount(); ++i) {
        Engine::Transform& child = root.GetChild(i);
        if (child.GetGameObject().GetName() == "View") return &child;
    }
    return nullptr;
}

}  // namespace

// The search happens once, here. A view or effects object added below the head later is not
// noticed until Setup runs again.
void HeadPresenter::Setup(const HeadConfig& config) {
    _config = &config;
    _view = GetGameObject().GetComponentInChildren<Zorbit::HeadView>(true);
    _vfx = GetGameObject().GetComponentInChildren<HeadVFX>(true);
}

const HeadConfig& HeadPresenter::Config() const {
    if (!_config) throw std::logic_error("HeadPresenter: used before Setup");
    return *_config;
}

// --- motion ---

Engine::TweenPtr HeadPresenter::JumpToPursuePlace(const PursueHeadPlace& place) {
    const HeadConfig& config = Config();
    Engine::Transform& transform = GetTransform();
    const glm::vec3 startPosition = transform.Position();
    const glm::quat startRotation = transform.Rotation();
    const glm::vec3 startScale = transform.LocalScale();
    const float apex = startPosition.y + config.JumpToPursueHeight;
    const glm::vec3 pursueScale = config.ScaleInPursue;
    // The head holds its place for its whole life, and the tween dies with the head.
    const PursueHeadPlace* target = &place;
    return Engine::Tweens::Virtual(
               0.0f, 1.0f, config.JumpToPursueDuration,
               [&transform, target, startPosition, startRotation, startScale, apex,
                pursueScale](float v) {
                   // Asking for the pose at every step lets the jump land on the moving place. A
                   // pose read once at the call would leave the head behind.
                   const PursueHeadPlace::PlaceData data = target->GetPosition();
                   const float t = Engine::Mathf::Clamp01(v);
                   glm::vec3 position = startPosition + (data.Position - startPosition) * t;
                   // Two straight halves meet at the apex. From height 0 over an apex of 3 to a
                   // place at height 1, v = 0.25 gives 1.5, v = 0.5 gives 3 and v = 0.75 gives 2.
                   position.y = v <= 0.5f
                                    ? Engine::Mathf::Lerp(startPosition.y, apex, v * 2.0f)
                                    : Engine::Mathf::Lerp(apex, data.Position.y, (v - 0.5f) * 2.0f);
                   transform.SetPositionAndRotation(
                       position, Engine::Quaternion::Slerp(startRotation, data.Rotation, v));
                   transform.SetLocalScale(Engine::Vector3::Lerp(startScale, pursueScale, t));
               })
        ->SetEase(Engine::Ease::Linear)
        ->SetLink(GetGameObject());
}

void HeadPresenter::StartJumping() {
    if (_jumping) return;
    const HeadConfig& config = Config();
    // Counting time from the call starts the sine at 0, so the first hop leaves from h0 without a
    // jerk.
    const float t0 = Engine::Time::GetTime();
    const float h0 = GetTransform().Position().y;
    const float height = config.JumpHeight;
    const float frequency = config.JumpFrequency;
    Engine::Transform& transform = GetTransform();
    // The numbers are captured by value, since this runs long after the method has returned. The
    // transform is captured by reference, which holds because the subscription is bound to the
    // head object.
    _jumping = Engine::AddTo(Engine::Observable<>::EveryUpdate().Subscribe([=, &transform] {
        // The absolute value turns each half wave into one hop. At a frequency of 5 a hop lasts pi
        // / 5, about 0.63 seconds, and is highest halfway.
        const float f = std::abs(std::sin((Engine::Time::GetTime() - t0) * frequency));
        glm::vec3 position = transform.Position();
        position.y = Engine::Mathf::Lerp(h0, h0 + height, f);
        transform.SetPosition(position);
    }),
                             GetGameObject());
}

// The head stays at the height it has at this moment. Clearing the handle makes IsJumping() false
// and lets StartJumping begin again, with the current height as its new base.
void HeadPresenter::StopJumping() {
    if (!_jumping) return;
    _jumping->Dispose();
    _jumping = nullptr;
}

void HeadPresenter::MoveToPlace(const PursueHeadPlace& place) {
    const HeadConfig& config = Config();
    const float dt = Engine::Time::DeltaTime();
    const PursueHeadPlace::PlaceData data = place.GetPosition();
    Engine::Transform& transform = GetTransform();
    const glm::vec3 position = transform.Position();
    // Both points are flattened to height 0, so a height difference uses up none of the step. At a
    // speed of 6 and a frame of 0.02 seconds the head covers at most 0.12 units.
    const glm::vec3 flat = Engine::Vector3::MoveTowards({position.x, 0.0f, position.z},
                                                        {data.Position.x, 0.0f, data.Position.z},
                                                        config.PursueMoveSpeed * dt);
    transform.SetPositionAndRotation(
        {flat.x, position.y, flat.z},
        Engine::Quaternion::RotateTowards(transform.Rotation(), data.Rotation,
                                          config.PursueRotationSpeed * dt));
}

void HeadPresenter::PrepareToFight() {
    GetTransform().SetLocalScale(Config().FightScale);
    UpdateThirstView(0.0f, 0.0f);
}

// The pose is copied once in world space. The head does not follow the point afterwards, and its
// scale stays as it was.
void HeadPresenter::SettleOn(const AdHeadFlask& flask) {
    const Engine::Transform& point = flask.HeadPoint();
    GetTransform().SetPositionAndRotation(point.Position(), point.Rotation());
}

// The leap and the spin start together, while the flash and the shrinking are placed at
// DeathFadeOffset from the start of the sequence, not after the leap. With a leap of 0.6 seconds,
// an offset of 0.4 and a fade of 0.5, the whole lasts 0.9 seconds. The head is not destroyed here;
// the caller gets the sequence.
Engine::SequencePtr HeadPresenter::PlayDeath(const glm::vec3& deathPunchPos) {
    const HeadConfig& config = Config();
    if (_vfx) _vfx->PlayDead();
    Engine::Transform& transform = GetTransform();
    Engine::SequencePtr sequence = Engine::Tweens::Sequence();
    sequence->Append(Engine::Tweens::Jump(transform, deathPunchPos, config.DeathPunchPower, 1,
                                          config.DeathPunchDuration));
    if (Engine::Transform* view = FindViewChild(transform, _view)) {
        // The fixed 180 degrees on z keep the spin visible even when all three draws come out as
        // 0.
        const glm::vec3 spin(Engine::Random::Value() * 180.0f, Engine::Random::Value() * 180.0f,
                             Engine::Random::Value() * 180.0f + 180.0f);
        sequence->Join(Engine::Tweens::LocalRotate(*view, spin, config.DeathPunchDuration,
                                                   Engine::RotateMode::FastBeyond360)
                           ->SetEase(Engine::Ease::Linear));
    }
    Zorbit::HeadView* headView = _view;
    const float fade = config.DeathFadeDuration;
    // The token is taken now, while the view is known to exist, because the callback runs later.
    // Without a view the empty token makes the same test skip the null pointer.
    const Engine::AliveToken viewAlive =
        headView ? headView->GetAliveToken() : Engine::AliveToken();
    sequence->InsertCallback(config.DeathFadeOffset, [headView, viewAlive, fade] {
        if (viewAlive) headView->Blink(fade);
    });
    sequence->Insert(config.DeathFadeOffset, Engine::Tweens::Scale(transform, 0.0f, fade));
    sequence->SetLink(GetGameObject());
    return sequence;
}

// The callback is tied to the completion of the shrinking, not to the end of the tween by other
// means, so follow-up work in it must not be needed when the head goes away early.
Engine::TweenPtr HeadPresenter::PlayFadeKill(float duration, std::function<void()> callback) {
    return Engine::Tweens::Scale(GetTransform(), 0.0f, duration)
        ->OnComplete(std::move(callback))
        ->SetLink(GetGameObject());
}

// --- feedback ---

void HeadPresenter::UpdateThirstView(float factor, float duration) {
    if (_view) _view->UpdateShapes(factor, duration);
}

void HeadPresenter::EnableShake() {
    if (_view) _view->SetShake(true);
}

void HeadPresenter::DisableShake() {
    if (_view) _view->SetShake(false);
}

void HeadPresenter::Drunk() {
    if (_vfx) _vfx->PlayBubbles();
}

void HeadPresenter::DrunkLastChance() {
    if (_vfx) _vfx->PlayLastChance();
}

void HeadPresenter::PlayStinkyPoop() {
    if (_vfx) _vfx->PlayStinkyCloud();
}

void HeadPresenter::PlayStinkySplat() {
    if (_vfx) _vfx->PlayStinkySplat();
}

void HeadPresenter::SetHeadFire(bool isEnbale) {
    if (!_vfx) return;
    if (isEnbale) {
        _vfx->PlayHeadFire();
    } else {
        _vfx->StopHeadFire();
    }
}

void HeadPresenter::PlayStunned() {
    if (_vfx) _vfx->PlayStunned();
}

void HeadPresenter::PlayTakeDamage() {
    if (_view) _view->Blink(Config().DamageTakeDuration);
}

void HeadPresenter::PlayEvolve() {
    const HeadConfig& config = Config();
    if (_vfx) _vfx->PlayEvolve();
    if (_view) _view->BlinkEvolve(config.EvolveDuration);
    // This must come before the scale is read below. With a scale of 1 and an added 0.2, a second
    // evolve at 1.15 first returns to 1 and again aims for 1.2; otherwise it would aim for 1.35
    // and settle at 1.15.
    if (_evolveTween) _evolveTween->Kill(true);
    Engine::Transform& transform = GetTransform();
    _evolveTween =
        Engine::Tweens::Scale(transform, transform.LocalScale().x + config.EvolveAddScale,
                              config.EvolveDuration * 0.5f)
            ->SetLoops(2, Engine::LoopType::Yoyo)
            ->SetLink(GetGameObject());
}

void HeadPresenter::PlayDegrade() {
    if (_view) _view->BlinkDegrade(Config().EvolveDuration);
}

void HeadPresenter::PlayMouthChew() {
    if (_isPlayed) return;
    // The flag is set before the view is checked, so a call on a head without a view also uses up
    // the single play.
    _isPlayed = true;
    const float phase = Config().ChewPhaseDuration;
    Zorbit::HeadView* view = _view;
    const Engine::AliveToken viewAlive = view ? view->GetAliveToken() : Engine::AliveToken();
    // One bite takes 2.5 phases: one to close, one to open halfway and half a phase of rest. With
    // a phase of 0.2 seconds and three bites the chewing lasts 1.5 seconds and leaves the mouth
    // half open.
    Engine::Tweens::Sequence()
        ->AppendCallback([view, viewAlive, phase] {
            if (viewAlive) view->ChangeMouth(0.0f, phase);
        })
        ->AppendInterval(phase)
        ->AppendCallback([view, viewAlive, phase] {
            if (viewAlive) view->ChangeMouth(0.5f, phase);
        })
        ->AppendInterval(1.5f * phase)
        ->SetLoops(Config().ChewCount)
        ->SetLink(GetGameObject());
}

Engine::SequencePtr HeadPresenter::PlayShopScream(const std::shared_ptr<Sound>& screamSound,
                                                  const ShopScreamData& data) {
    Zorbit::HeadView* view = _view;
    const Engine::AliveToken viewAlive = view ? view->GetAliveToken() : Engine::AliveToken();
    Engine::Transform& transform = GetTransform();
    Engine::SequencePtr sequence = Engine::Tweens::Sequence();
    // The callbacks copy the data and share ownership of the sound, so both remain valid after the
    // caller has let go of its own.
    sequence->InsertCallback(0.0f, [view, viewAlive, screamSound, data] {
        if (viewAlive) {
            view->ChangeMouth(data.MouthOpenPercent, data.MouthOpenDuration);
            view->SetShake(true);
        }
        if (screamSound) screamSound->Play();
    });
    sequence->InsertCallback(data.ScreamDuration, [view, viewAlive, screamSound, data] {
        if (viewAlive) {
            view->ChangeMouth(0.0f, data.MouthOpenDuration);
            view->SetShake(false);
        }
        if (screamSound) screamSound->Stop();
    });
    // Both moves aim at absolute local heights, so the head is expected to rest at local height 0.
    // With a scream of 1 second, a mouth time of 0.2 and a fall of 0.5, it rises from 1 to 1.2 and
    // lands at 1.7.
    sequence->Insert(data.ScreamDuration,
                     Engine::Tweens::LocalMoveY(transform, data.JumpPower, data.MouthOpenDuration));
    sequence->Insert(data.ScreamDuration + data.MouthOpenDuration,
                     Engine::Tweens::LocalMoveY(transform, 0.0f, data.JumpFallDuration)
                         ->SetEase(Engine::Ease::OutBounce));
    // This covers a sequence killed before ScreamDuration, when the callback that stops the sound
    // has not run.
    sequence->OnKill([screamSound] {
        if (screamSound) screamSound->Stop();
    });
    sequence->SetLink(GetGameObject());
    return sequence;
}

void HeadPresenter::OnDestroy() {
    StopJumping();
}

}  // namespace Zorbit
