#pragma once
// FinalTrackService: runs a final-track level end: chooses the level's final track, lines the
// crowd up on it, runs it frame by frame and reports its end.
//
// Contract:
// - SetFinalTrack chooses the last track when the tuning says AlwaysMaxLevelend, else the one of
//   the stored CurrentLevelendNumber clamped to the list; activates it, leaves the others
//   inactive and resets the run. An empty list chooses nothing.
// - PrepareToFinalTrack fires OnFinalTrackPrepared and returns the sequence of the crowd's
//   jumps onto the track (empty for an empty crowd, complete on its first update).
// - ExecuteFinalTrack runs once per frame until finished. A crowd that is empty (or died out)
//   finishes the run; FinalTrackFinished(true) fires one second of unscaled time later.
// The marching crowd, obstacles, chests, multiplier planes and the boss's drink arrive with the
// final track's content; until then the crowd is always empty and the run finishes at once.

#include <vector>

#include "engine/core/Object.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "engine/tween/Sequence.h"

namespace Engine {
class Transform;
}

namespace Zorbit {

class DVRWrapper;
class FinalTrack;
class GameStorage;
class Head;
class PursueService;

class FinalTrackService {
public:
    FinalTrackService(PursueService& pursue, GameStorage& storage, DVRWrapper& dvr);

    void SetFinalTrack(const std::vector<FinalTrack*>& tracks);
    Engine::SequencePtr PrepareToFinalTrack();
    // The transform of the last marching head, or null when there is none.
    Engine::Transform* GetLastHeadTransform() const;
    void ExecuteFinalTrack();

    // The track chosen for the current level; null once that level's instance is gone.
    FinalTrack* CurrentFinalTarck() const;
    Engine::Transform* BossHeadTransform() const;

    Engine::Subject<Engine::Unit> OnFinalTrackPrepared;
    Engine::Subject<bool> FinalTrackFinished;
    Engine::Subject<Engine::Unit> FinalTrackHeadDone;
    Engine::Subject<Engine::Unit> ObstacleCollision;
    Engine::Subject<Engine::Unit> ChestCollision;

private:
    void Step();
    void FinishFinalTrack(bool value);

    PursueService& _pursue;
    GameStorage& _storage;
    DVRWrapper& _dvr;
    FinalTrack* _finalTrack = nullptr;
    Engine::AliveToken _finalTrackAlive;
    std::vector<Head*> _finalHeads;
    Engine::CompositeDisposable _composite;
    bool _finalTrackIsFinished = false;
    int _currentPlaneMultiplierNumber = 0;
};

}  // namespace Zorbit
