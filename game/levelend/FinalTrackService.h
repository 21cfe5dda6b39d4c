#pragma once
// FinalTrackService: runs a final-track level end: chooses the level's final track, lines the
// crowd up on it, marches it over obstacles, chests and multiplier planes to the boss, and
// reports its end.
//
// Contract:
// - SetFinalTrack chooses the last track when the tuning says AlwaysMaxLevelend, else the one of
//   the stored CurrentLevelendNumber clamped to the list; activates it (which builds it), leaves
//   the others inactive, subscribes to its boss's fill and resets the run; its obstacles shrink
//   to nothing until the preparation. An empty list chooses nothing.
// - A filled boss raises CurrentLevelendNumber by exactly one at once and finishes the run two
//   seconds of unscaled time later; the boss's later signals (there are none) would not count.
// - PrepareToFinalTrack fires OnFinalTrackPrepared (crowd heads enter FinalRun), takes the crowd
//   heads now in FinalRun in crowd order (one still jumping into the crowd stays out) and returns
//   the sequence of their jumps into single file, 2 units apart from the track's origin backwards
//   (empty for an empty crowd: complete on its first update).
// - ExecuteFinalTrack runs once per frame until finished: the crowd walks at 10 units a second;
//   the leader costs each obstacle it reaches one stage (or its life at stage 0), opens each chest
//   and activates each pair of planes; at most one obstacle and one chest per frame. At 20 units
//   before the boss the crowd drinks (every head dies into the boss) and FinalTrackHeadDone
//   fires; a crowd that dies out, or is empty, finishes the run at once.
// - Finishing fires FinalTrackFinished(true) one second of unscaled time later and pours
//   trunc(M * r) coins, M = step * (pairs passed - 1) + 1, r a whole number in 5 .. 10. Before any
//   pair is passed the coins pour just in front of the first pair.
// - A track without a boss drinks at its boss place and finishes two seconds after the drink,
//   without raising the counter. A track whose level was destroyed stops the run.

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Object.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "engine/tween/Sequence.h"

namespace Engine {
class Transform;
}

namespace Zorbit {

class Chest;
class DVRWrapper;
class FinalTrack;
class GameStorage;
class Head;
class LevelEndPlane;
class Obstacle;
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

    // Pairs of multiplier planes passed in the current run.
    int PassedMultipliers() const { return _currentPlaneMultiplierNumber; }
    // The heads still marching, leader first.
    const std::vector<Head*>& FinalHeads() const { return _finalHeads; }

    Engine::Subject<Engine::Unit> OnFinalTrackPrepared;
    Engine::Subject<bool> FinalTrackFinished;
    Engine::Subject<Engine::Unit> FinalTrackHeadDone;
    Engine::Subject<Engine::Unit> ObstacleCollision;
    Engine::Subject<Engine::Unit> ChestCollision;

private:
    void Step();
    void MoveHeads();
    void CheckMultipliers();
    void CheckCollisions();
    void DrinkFinalHead(const glm::vec3& drinkPoint);
    void FinishFinalTrack(bool value);
    // Where the crowd drinks: 20 units before the boss (or its place); false without either.
    bool DrinkPoint(glm::vec3& point) const;

    PursueService& _pursue;
    GameStorage& _storage;
    DVRWrapper& _dvr;
    FinalTrack* _finalTrack = nullptr;
    Engine::AliveToken _finalTrackAlive;
    std::vector<Head*> _finalHeads;
    std::vector<Obstacle*> _obstacles;
    std::vector<Chest*> _chests;
    std::vector<LevelEndPlane*> _levelEndPlanes;
    Engine::CompositeDisposable _composite;
    // The boss's fill and what follows it: outlives the run, which ends at the drink.
    Engine::CompositeDisposable _bossComposite;
    bool _finalTrackIsFinished = false;
    int _currentPlaneMultiplierNumber = 0;
    Head* _bossHead = nullptr;
    glm::vec3 _spawnMultiplierCoinsPosition{0.0f};
};

}  // namespace Zorbit
