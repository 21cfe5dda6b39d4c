#include "game/levelend/HeadFighter.h"

#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/heads/Head.h"
#include "game/heads/HeadConfig.h"
#include "game/heads/HeadPresenter.h"
#include "game/heads/view/HeadEvolveSet.h"

namespace Zorbit {

HeadFighter::HeadFighter(Head& current, FightService& fightService, const HeadConfig& config,
                         HeadEvolveSet* evolveSet)
    : _current(current), _fightService(fightService), _config(config), _evolveSet(evolveSet) {}

void HeadFighter::Initialize(bool isRanged) {
    _isRanged = isRanged;
    _fighting = true;
    _isStunned = false;
    _stunnedForce = glm::vec3(0.0f);
    if (!_isRanged && _evolveSet) _evolveSet->PlayAttack();
}

void HeadFighter::Punch(const glm::vec3& velocity) {
    if (!_fighting) return;
    _isStunned = true;
    if (Zorbit::HeadPresenter* presenter = _current.HeadPresenter()) presenter->PlayStunned();
    const glm::vec3 level(velocity.x, 0.0f, velocity.z);
    const float length = glm::length(level);
    _stunnedForce = length > 0.0f ? level / length * _config.StunnedForcePower : glm::vec3(0.0f);
}

void HeadFighter::Process() {
    if (!_fighting) return;
    if (_isStunned) KnockBackStep();
}

void HeadFighter::Stop() {
    if (!_fighting) return;
    _fighting = false;
    if (!_isRanged && _evolveSet) _evolveSet->StopAttack();
}

glm::vec3 HeadFighter::PunchPosition() const {
    return _current.GetTransform().Position() + _stunnedForce;
}

void HeadFighter::KnockBackStep() {
    const float dt = Engine::Time::DeltaTime();
    Engine::Transform& transform = _current.GetTransform();
    transform.SetPosition(transform.Position() + _stunnedForce * dt);
    const float speed = glm::length(_stunnedForce);
    const float left = speed - _config.StunnedForcePower * _config.StunnedForceFrictionFactor * dt;
    if (left <= 0.0f) {
        _isStunned = false;
        return;
    }
    _stunnedForce = _stunnedForce / speed * left;
}

}  // namespace Zorbit
