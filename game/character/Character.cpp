#include "game/character/Character.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace Zorbit {

void Character::Resetup() {
    if (_dive) {
        _dive->Kill();
        _dive.reset();
    }
    Engine::Transform& body = GetTransform();
    body.SetLocalPosition(glm::vec3(0.0f));
    body.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    body.SetLocalScale(glm::vec3(1.0f));
}

Engine::SequencePtr Character::DiveIn(const glm::vec3& position) {
    Engine::Transform& body = GetTransform();
    Engine::SequencePtr dive = Engine::Tweens::Sequence();
    // The parts run linear so that the one in-cubic ease of the whole dive shapes them all.
    dive->AppendCallback([&body, position] { body.LookAt(position); });
    dive->Append(
        Engine::Tweens::Move(body, position, _diveInDuration)->SetEase(Engine::Ease::Linear));
    dive->Join(Engine::Tweens::Rotate(body, _diveInRotation, _diveInDuration)
                   ->SetEase(Engine::Ease::Linear));
    dive->Join(Engine::Tweens::Scale(body, 0.0f, _diveInDuration)->SetEase(Engine::Ease::Linear));
    dive->SetEase(Engine::Ease::InCubic);
    dive->SetLink(GetGameObject());
    if (_dive) _dive->Kill();  // a new dive replaces a running one
    _dive = dive;
    return dive;
}

}  // namespace Zorbit
