/*
 * Makes the head on show scream at random intervals. Enabling starts a chain of delayed calls:
 * each one shouts and then schedules the next, so one wait at most is pending. Shout ends a scream
 * still running before it asks the container for the current head. The sound is made in Construct,
 * and the volume may be set before or after that.
 */
#include "game/ui/ShopRoomHeadShouter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/di/DiContainer.h"
#include "engine/tween/Tweens.h"
#include "game/heads/Head.h"
#include "game/heads/HeadConfig.h"
#include "game/presentation/AudioService.h"
#include "game/ui/ShopRoomHeadContainer.h"
#include "game/ui/UITweens.h"

namespace Zorbit {

void ShopRoomHeadShouter::SetSettings(glm::vec2 minMaxShoutInterval, float volume,
                                      const AnimationData& data) {
    _minMaxShoutInterval = minMaxShoutInterval;
    _volume = volume;
    _data = data;
    if (_sound) _sound->SetVolume(_volume);
}

void ShopRoomHeadShouter::Construct(Engine::DiContainer& container) {
    _sound =
        container.Resolve<AudioService>().CreateSound(SoundData::Empty(), AudioChannelType::Scream);
    _sound->SetIsLooped(true);
    _sound->SetVolume(_volume);
}

void ShopRoomHeadShouter::OnEnable() {
    ScheduleNext();
}

void ShopRoomHeadShouter::ScheduleNext() {
    UITweens::Kill(_wait);
    const float wait = Engine::Random::Range(_minMaxShoutInterval.x, _minMaxShoutInterval.y);
    _wait = Engine::Tweens::DelayedCall(wait, [this] {
        // The handle is dropped before ScheduleNext runs, or its Kill would hit the very call that
        // is executing.
        _wait.reset();
        Shout();
        ScheduleNext();
    });
    _wait->SetLink(GetGameObject());
}

void ShopRoomHeadShouter::Shout() {
    EndScream();
    Head* head = _container ? _container->CurrentHead() : nullptr;
    // A head made this frame has not started yet: it has no stage to read.
    if (!head || !head->Fighter()) return;
    if (_sound && !head->Config().ShoutSounds.empty()) {
        _sound->SetData(head->Config().ShoutSounds.front());
    }
    _scream = head->PlayShopScreamAnimation(_sound, _data);
    if (!_scream) return;
    _scream->OnComplete([this] { _scream.reset(); });
    if (head->EvolveStage().Stage().Value() > 0)
        head->PlayShopWeaponAnimation(_data.ScreamDuration);
}

void ShopRoomHeadShouter::EndScream() {
    if (_scream) {
        // The member is cleared before the kill, while the local copy keeps the sequence alive
        // until Kill returns.
        auto scream = _scream;
        _scream.reset();
        scream->Kill(true);
    }
    if (_sound) _sound->Stop();
}

void ShopRoomHeadShouter::OnDisable() {
    UITweens::Kill(_wait);
    EndScream();
}

void ShopRoomHeadShouter::OnDestroy() {
    UITweens::Kill(_wait);
    // False drops the scream where it stands; EndScream passes true to finish it, which puts the
    // head back on its feet.
    if (_scream) _scream->Kill(false);
    _scream.reset();
    if (_sound) _sound->Stop();
}

}  // namespace Zorbit
