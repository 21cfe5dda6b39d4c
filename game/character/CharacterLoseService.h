#pragma once
// CharacterLoseService: turns a contact with a head or a sand wall into the two-phase lose
// signal the game flow waits for: OnLoseStarted (stop the runner), then OnLose (show the fail).
//
// Contract (subscribed from Initialize to Dispose, in every state of the flow):
// - While the runner is immortal (CharacterImmortalityService) contacts are ignored.
// - Head: OnLoseStarted(Head) at once; the runner's body dives (Character::DiveIn) towards the
//   position of the contacted head trigger's object; OnLose when the dive completes. A second
//   head contact during a dive emits OnLoseStarted again and restarts the dive from where the
//   body is (the first dive is killed without completing), so OnLose still comes once, when
//   the last dive ends. The caught head (HeadTrigger::Head) first turns to the runner's eye point
//   and plays its mouth animation.
// - Sand wall: OnLoseStarted(SandWall), then at once OnLose.
// - Dispose (and destruction) ends the subscriptions and kills a running dive: no OnLose comes
//   after it.
// The runner's trigger and body are taken from CharcterService when the service is made, so
// the runner's scene fields must be set by then.

#include <cstdint>

#include "engine/di/ILifetime.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "engine/tween/Sequence.h"

namespace Zorbit {

class Character;
class CharacterImmortalityService;
class CharacterTrigger;
class CharcterService;
class HeadTrigger;

class CharacterLoseService : public Engine::IInitializable, public Engine::IDisposableService {
public:
    enum class LoseType : std::int32_t { Head = 0, SandWall = 1 };

    CharacterLoseService(CharcterService& character, CharacterImmortalityService& immortality);
    ~CharacterLoseService() override;
    CharacterLoseService(const CharacterLoseService&) = delete;
    CharacterLoseService& operator=(const CharacterLoseService&) = delete;

    void Initialize() override;
    void Dispose() override;

    Engine::Observable<LoseType> OnLoseStarted() const { return _onLoseStarted; }
    Engine::Observable<Engine::Unit> OnLose() const { return _onLose; }

private:
    void LoseOnHead(HeadTrigger& head);
    void LoseOnSandWall();
    void KillDive();

    CharacterTrigger& _characterTrigger;
    Zorbit::Character& _character;
    CharacterImmortalityService& _characterImmortality;
    Engine::CompositeDisposable _composit;
    Engine::Subject<LoseType> _onLoseStarted;
    Engine::Subject<Engine::Unit> _onLose;
    Engine::SequencePtr _dive;
};

const char* ToString(CharacterLoseService::LoseType type);

}  // namespace Zorbit
