#pragma once
// HeadPresenter: everything a head shows and every move it makes that is not a rule: the jump
// into the crowd, following its place, the hopping bob, the fight scale, death and fade-out
// (motion), and the thirst look, flashes, trembling and effects (feedback, forwarded to the
// HeadView and HeadVFX found below it).
//
// Contract:
// - Setup(config) stores the config and finds the view and the effects below (inactive ones
//   included). A head without a view or effects simply shows no feedback; the motion works all
//   the same. The config must outlive the head.
// - Every tween made here is bound to the head object's lifetime; nothing runs on a destroyed
//   head.
// - JumpToPursuePlace(place): a linear 0..1 tween over JumpToPursueDuration; the start pose is
//   taken at the call, the place's pose at every step (it moves with the runner). Horizontal
//   position and local scale (to ScaleInPursue) follow v; the height rises to start +
//   JumpToPursueHeight at v = 0.5 and comes down to the place's height at v = 1.
// - StartJumping(): the bob around the height it finds (h0 + JumpHeight x |sin(t x
//   JumpFrequency)|, scaled time from the call), x and z untouched; a second call while hopping
//   does nothing. It runs across state changes until StopJumping(), or the head's destruction.
// - MoveToPlace(place): one frame of following: x and z move towards the place by at most
//   PursueMoveSpeed x frame time, the rotation turns by at most PursueRotationSpeed x frame time
//   degrees; the height is the bob's.
// - PlayEvolve(): a pulse cut short by a new one jumps to its end (back to the scale it started
//   from) first, so repeated evolves do not ratchet the scale.
// - PlayMouthChew(): plays only the first time.
// - PlayShopScream(sound, data): at 0 the mouth opens to MouthOpenPercent (over
//   MouthOpenDuration), the view trembles and the sound plays; at ScreamDuration the mouth
//   closes, the trembling and the sound stop and the head's local height rises to JumpPower
//   (over MouthOpenDuration); then it falls back to 0 over JumpFallDuration, bouncing. The
//   sequence is bound to the head; however it ends, the sound is stopped.

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/rx/IDisposable.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/heads/PursueService.h"
#include "game/heads/ShopScreamData.h"

namespace Zorbit {

class AdHeadFlask;
class HeadVFX;
class HeadView;
class Sound;
struct HeadConfig;

class HeadPresenter : public Engine::Component {
public:
    using PursueHeadPlace = PursueService::PursueHeadPlace;

    void Setup(const HeadConfig& config);
    Zorbit::HeadView* HeadView() const { return _view; }

    // --- motion ---
    Engine::TweenPtr JumpToPursuePlace(const PursueHeadPlace& place);
    void StartJumping();
    void StopJumping();
    bool IsJumping() const { return _jumping != nullptr; }
    void MoveToPlace(const PursueHeadPlace& place);
    void PrepareToFight();
    void SettleOn(const AdHeadFlask& flask);
    Engine::SequencePtr PlayDeath(const glm::vec3& deathPunchPos);
    Engine::TweenPtr PlayFadeKill(float duration, std::function<void()> callback);

    // --- feedback ---
    void UpdateThirstView(float factor, float duration);
    void EnableShake();
    void DisableShake();
    void Drunk();
    void DrunkLastChance();
    void PlayStinkyPoop();
    void PlayStinkySplat();
    void SetHeadFire(bool isEnbale);
    void PlayStunned();
    void PlayTakeDamage();
    void PlayEvolve();
    void PlayDegrade();
    void PlayMouthChew();
    Engine::SequencePtr PlayShopScream(const std::shared_ptr<Sound>& screamSound,
                                       const ShopScreamData& data);

protected:
    void OnDestroy() override;

private:
    const HeadConfig& Config() const;

    Zorbit::HeadView* _view = nullptr;
    HeadVFX* _vfx = nullptr;
    const HeadConfig* _config = nullptr;
    Engine::Disposable _jumping;
    Engine::TweenPtr _evolveTween;
    bool _isPlayed = false;
};

}  // namespace Zorbit
