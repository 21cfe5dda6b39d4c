#pragma once
// ShopRoomHeadShouter: makes the shop room's head shout now and then.
//
// Contract:
// - Construct creates one looping sound on the Scream channel at Volume().
// - While enabled a routine repeats: wait a random time within MinMaxShoutInterval (seconds,
//   unscaled), then, if the container shows a head that has started, give the sound the
//   head's shout clips and play the head's shop scream (Head::PlayShopScreamAnimation: the
//   mouth opens, the head trembles and screams for ScreamDuration, then hops JumpPower up and
//   falls back over JumpFallDuration); the sound stops with the scream. A head above stage 0
//   also raises its weapon for ScreamDuration (Head::PlayShopWeaponAnimation).
// - Disabling stops the routine and the sound and puts the head back on its feet.

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/IInjectable.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/heads/ShopScreamData.h"
#include "game/presentation/Sound.h"

namespace Zorbit {

class AudioService;
class Head;
class ShopRoomHeadContainer;

class ShopRoomHeadShouter : public Engine::Component, public Engine::IInjectable {
public:
    using AnimationData = ShopScreamData;

    void SetContainer(ShopRoomHeadContainer* container) { _container = container; }
    void SetSettings(glm::vec2 minMaxShoutInterval, float volume, const AnimationData& data);
    glm::vec2 MinMaxShoutInterval() const { return _minMaxShoutInterval; }
    float Volume() const { return _volume; }
    const AnimationData& Data() const { return _data; }

    void Construct(Engine::DiContainer& container) override;
    // The scream of one shout, played now (the routine calls it after each wait).
    void Shout();
    bool IsShouting() const { return _scream != nullptr; }
    const SoundPtr& ShoutSound() const { return _sound; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ScheduleNext();
    void EndScream();

    ShopRoomHeadContainer* _container = nullptr;
    glm::vec2 _minMaxShoutInterval{3.0f, 6.0f};
    float _volume = 0.8f;
    AnimationData _data;
    SoundPtr _sound;
    Engine::TweenPtr _wait;
    Engine::SequencePtr _scream;
};

}  // namespace Zorbit
