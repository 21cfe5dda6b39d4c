/*
 * Turns the runner's contacts with heads and sand walls into a started signal followed by a final
 * one. A head contact puts a dive between the two, and the held sequence is the state that links
 * them; a wall contact sends both in the same call. Contacts count from Initialize on, and Dispose
 * ends the subscriptions and the dive together.
 */
#include "game/character/CharacterLoseService.h"

#include "engine/core/Transform.h"
#include "game/character/Character.h"
#include "game/character/CharacterImmortalityService.h"
#include "game/character/CharacterTrigger.h"
#include "game/character/CharcterService.h"
#include "game/character/RequiredPart.h"
#include "game/heads/Head.h"
#include "game/heads/HeadTrigger.h"

namespace Zorbit {

CharacterLoseService::CharacterLoseService(CharcterService& character,
                                           CharacterImmortalityService& immortality)
    : _characterTrigger(
          RequiredPart(character.CharacterTrigger(), "CharacterLoseService", "CharacterTrigger")),
      _character(RequiredPart(character.Character(), "CharacterLoseService", "Character")),
      _characterImmortality(immortality) {}

CharacterLoseService::~CharacterLoseService() {
    KillDive();
}

void CharacterLoseService::Initialize() {
    _composit.Add(_characterTrigger.HeadTrigger().OnTriggered().Subscribe(
        [this](HeadTrigger* head) { LoseOnHead(*head); }));
    _composit.Add(_characterTrigger.SandWall().OnTriggered().Subscribe(
        [this](SandWallTrigger*) { LoseOnSandWall(); }));
}

void CharacterLoseService::Dispose() {
    _composit.Dispose();
    KillDive();
}

void CharacterLoseService::LoseOnHead(HeadTrigger& head) {
    if (_characterImmortality.IsImmortal()) return;
    _onLoseStarted.OnNext(LoseType::Head);
    // The head turns to the runner and opens its mouth for him.
    if (Head* caught = head.Head()) {
        if (const Engine::Transform* eye = _character.EyeTarget()) caught->LookAt(eye->Position());
        caught->PlayMouthAnimation();
    }
    // The old dive goes before the new one starts, so two sequences never move the body at once.
    KillDive();
    _dive = _character.DiveIn(head.GetTransform().Position());
    _dive->OnComplete([this] {
        // Dropped before the signal goes out, so a subscriber that disposes this service finds no
        // dive left to kill.
        _dive.reset();
        _onLose.OnNext(Engine::Unit{});
    });
}

void CharacterLoseService::LoseOnSandWall() {
    if (_characterImmortality.IsImmortal()) return;
    _onLoseStarted.OnNext(LoseType::SandWall);
    _onLose.OnNext(Engine::Unit{});
}

void CharacterLoseService::KillDive() {
    if (!_dive) return;
    // Taken out of the field first, so a call that comes back here during Kill finds nothing to
    // do.
    Engine::SequencePtr dive = std::move(_dive);
    dive->Kill();
}

const char* ToString(CharacterLoseService::LoseType type) {
    switch (type) {
        case CharacterLoseService::LoseType::Head: return "Head";
        case CharacterLoseService::LoseType::SandWall: return "SandWall";
    }
    return "Unknown";
}

}  // namespace Zorbit
