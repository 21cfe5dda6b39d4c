/*
 * Owns the strategy of one head and forwards the calls of its fight to it. Init builds the
 * strategy from the references kept here; the other methods check for it first, so they may be
 * called at any time.
 */
#include "game/levelend/HeadFighter.h"

#include "engine/core/Transform.h"
#include "game/heads/Head.h"
#include "game/levelend/HeadMeleeFightStrategy.h"
#include "game/levelend/HeadRangeFightStrategy.h"

namespace Zorbit {

HeadFighter::HeadFighter(Head& current, FightService& fightService, const HeadConfig& config,
                         HeadEvolveSet* evolveSet)
    : _current(current), _fightService(fightService), _config(config), _evolveSet(evolveSet) {}

// Defined here because deleting the strategy needs its full type, which the header only declares.
HeadFighter::~HeadFighter() = default;

// A second call destroys the former strategy, and its stun and force go with it.
void HeadFighter::Init(bool isRanged) {
    if (isRanged) {
        _strategy =
            std::make_unique<HeadRangeFightStrategy>(_current, _fightService, _config, _evolveSet);
    } else {
        _strategy =
            std::make_unique<HeadMeleeFightStrategy>(_current, _fightService, _config, _evolveSet);
    }
}

void HeadFighter::Punch(const glm::vec3& direction) {
    if (_strategy) _strategy->Punch(direction);
}

void HeadFighter::ProcessFight() {
    if (_strategy) _strategy->Process();
}

void HeadFighter::StopFight() {
    if (_strategy) _strategy->StopFight();
}

bool HeadFighter::IsStunned() const {
    return _strategy && _strategy->IsStunned;
}

glm::vec3 HeadFighter::StunnedForce() const {
    return _strategy ? _strategy->StunnedForce : glm::vec3(0.0f);
}

// A head at (2, 0, 3) with force (4, 0, 0) gives (6, 0, 3).
glm::vec3 HeadFighter::PunchPosition() const {
    return _current.GetTransform().Position() + StunnedForce();
}

}  // namespace Zorbit
