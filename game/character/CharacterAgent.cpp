/*
 * Keeps progress and sideways offset as plain numbers and turns them into a pose only in
 * UpdatePosition. MoveForward and MoveSide leave the body where it is, so a caller has to finish
 * its moves with UpdatePosition to show them.
 */
#include "game/character/CharacterAgent.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/character/Character.h"
#include "game/level/Track.h"

namespace Zorbit {

const Engine::ReadOnlyReactiveProperty<float>& CharacterAgent::OffsetFactor() const {
    if (!_offsetFactor) {
        _offsetFactor.emplace(
            _offset.Select([this](float offset) { return offset / WidthOrOne(); }));
    }
    return *_offsetFactor;
}

Engine::SplineSample CharacterAgent::CurrentSample() const {
    if (!_currentTrack) return {};
    return _currentTrack->Spline().Sample(_percent.Value());
}

void CharacterAgent::Restart() {
    // Both sets notify before the body is placed, so a listener that looks at the body here still
    // finds it at its old spot.
    _offset.SetValue(0.0f);
    _percent.SetValue(0.0f);
    UpdatePosition();
}

void CharacterAgent::MoveForward(float distance) {
    if (!_currentTrack) return;
    _percent.SetValue(_currentTrack->Spline().Travel(_percent.Value(), distance));
}

void CharacterAgent::MoveSide(float distance) {
    if (!_currentTrack) return;
    const float width = _currentTrack->Width();
    // With a width of 3, an offset of 2.5 moved by 1 stops at 3.
    _offset.SetValue(Engine::Mathf::Clamp(_offset.Value() + distance, -width, width));
}

void CharacterAgent::UpdatePosition() {
    if (!_currentTrack || !_character) return;
    const Engine::SplineSample sample = CurrentSample();
    _character->GetTransform().SetPositionAndRotation(
        sample.position + sample.right * _offset.Value(), sample.rotation);
}

float CharacterAgent::WidthOrOne() const {
    if (!_currentTrack || _currentTrack->Width() == 0.0f) return 1.0f;
    return _currentTrack->Width();
}

}  // namespace Zorbit
