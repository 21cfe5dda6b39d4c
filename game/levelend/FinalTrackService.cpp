#include "game/levelend/FinalTrackService.h"

#include <algorithm>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/rx/Observable.h"
#include "engine/tween/Tweens.h"
#include "game/heads/PursueService.h"
#include "game/levelend/FinalTrack.h"
#include "game/storage/DVRWrapper.h"
#include "game/storage/GameStorage.h"

namespace Zorbit {

FinalTrackService::FinalTrackService(PursueService& pursue, GameStorage& storage, DVRWrapper& dvr)
    : _pursue(pursue), _storage(storage), _dvr(dvr) {}

void FinalTrackService::SetFinalTrack(const std::vector<FinalTrack*>& tracks) {
    _composite.Clear();
    _finalTrack = nullptr;
    _finalTrackAlive = {};
    _finalHeads.clear();
    _finalTrackIsFinished = false;
    _currentPlaneMultiplierNumber = 0;
    if (tracks.empty()) return;
    const int last = static_cast<int>(tracks.size()) - 1;
    const int index = _dvr.AlwaysMaxLevelend()
                          ? last
                          : std::clamp(_storage.CurrentLevelendNumber.Value(), 0, last);
    _finalTrack = tracks[static_cast<std::size_t>(index)];
    if (!_finalTrack) return;
    _finalTrackAlive = _finalTrack->GetAliveToken();
    _finalTrack->GetGameObject().SetActive(true);
}

Engine::SequencePtr FinalTrackService::PrepareToFinalTrack() {
    OnFinalTrackPrepared.OnNext(Engine::Unit{});
    _finalHeads = _pursue.GetHeads();
    Engine::SequencePtr sequence = Engine::Tweens::Sequence();
    Engine::Log::Debug("Prepare to final track done.");
    return sequence;
}

Engine::Transform* FinalTrackService::GetLastHeadTransform() const {
    return nullptr;
}

FinalTrack* FinalTrackService::CurrentFinalTarck() const {
    return _finalTrackAlive ? _finalTrack : nullptr;
}

Engine::Transform* FinalTrackService::BossHeadTransform() const {
    FinalTrack* track = CurrentFinalTarck();
    return track ? track->BossHead() : nullptr;
}

void FinalTrackService::ExecuteFinalTrack() {
    _composite.Clear();
    _composite.Add(Engine::Observable<>::EveryUpdate().Subscribe([this] { Step(); }));
}

void FinalTrackService::Step() {
    if (_finalTrackIsFinished) return;
    if (_finalHeads.empty()) {
        FinishFinalTrack(true);
        return;
    }
}

void FinalTrackService::FinishFinalTrack(bool value) {
    _composite.Clear();
    _finalTrackIsFinished = true;
    _composite.Add(Engine::Observable<>::Timer(1.0, true).Subscribe(
        [this, value] { FinalTrackFinished.OnNext(value); }));
    // The multiplier of the pairs passed (none yet: the planes arrive with the track's content).
    const float multiplier = 1.0f;
    std::ostringstream text;
    text << "FinalTrackMultiplier: " << multiplier;
    Engine::Log::Debug(text.str());
    _currentPlaneMultiplierNumber = 0;
}

}  // namespace Zorbit
