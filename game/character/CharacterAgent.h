#pragma once
// CharacterAgent: the runner's place on the current track as two numbers, and the placing of
// his body there.
//
// Contract:
// - Percent() is the progress along the track's spline, 0..1; MoveForward never takes it past
//   1 (nor below 0), so at the end of the spline it reaches exactly 1 and stays.
// - Offset() is the sideways distance from the spline in world units, kept within
//   -Width..+Width of the current track by MoveSide.
// - Without a track MoveForward and MoveSide change nothing and UpdatePosition places nothing.
// - OffsetFactor() is Offset / Width (the width read at each change; 1 without a track or with
//   a zero width), made on first use and kept; it notifies only on change.
// - Both properties notify on every set (ReactiveProperty), so per-frame moves notify per frame.

#include <optional>

#include "engine/core/Component.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/ReadOnlyReactiveProperty.h"
#include "engine/spline/SplineSample.h"

namespace Zorbit {

class Character;
class Track;

class CharacterAgent : public Engine::Component {
public:
    // Set with the scene: the body it places.
    Zorbit::Character* _character = nullptr;

    Track* CurrentTrack() const { return _currentTrack; }
    void SetTrack(Track* track) { _currentTrack = track; }

    Engine::ReactiveProperty<float>& Percent() { return _percent; }
    const Engine::ReactiveProperty<float>& Percent() const { return _percent; }
    Engine::ReactiveProperty<float>& Offset() { return _offset; }
    const Engine::ReactiveProperty<float>& Offset() const { return _offset; }
    const Engine::ReadOnlyReactiveProperty<float>& OffsetFactor() const;
    // The track's spline sampled at Percent; a default sample without a track.
    Engine::SplineSample CurrentSample() const;

    // Offset and Percent back to 0, then the body is placed there.
    void Restart();
    void MoveForward(float distance);
    void MoveSide(float distance);
    void UpdatePosition();

private:
    float WidthOrOne() const;

    Track* _currentTrack = nullptr;
    Engine::ReactiveProperty<float> _percent{0.0f};
    Engine::ReactiveProperty<float> _offset{0.0f};
    mutable std::optional<Engine::ReadOnlyReactiveProperty<float>> _offsetFactor;
};

}  // namespace Zorbit
