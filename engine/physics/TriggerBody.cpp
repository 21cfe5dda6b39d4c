/*
 * Ties the body's registration in TriggerSystem to its enabled state and lifetime.
 */
#include "engine/physics/TriggerBody.h"

#include "engine/physics/TriggerSystem.h"

namespace Engine {

TriggerBody::~TriggerBody() {
    TriggerSystem::Get().RemoveBody(*this);
}

void TriggerBody::ResetSweep() {
    _hasLastPosition = false;
}

void TriggerBody::OnEnable() {
    // Movement made while disabled must not be swept.
    _hasLastPosition = false;
    TriggerSystem::Get().AddBody(*this);
}

void TriggerBody::OnDisable() {
    TriggerSystem::Get().RemoveBody(*this);
}

}  // namespace Engine
