/*
 * Moves a raw position back and forth over 0..1 on a frame timer and places a marker from it. Each
 * tick runs Step, which writes the raw value; Factor passes that through the curve, and the
 * widget's subscription hands the result to Place. Setup makes that subscription, so without it
 * Play moves the model but not the marker.
 */
#include "game/ui/SpinnerLinePointerUI.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/rx/FrameTimer.h"
#include "engine/ui/RectTransform.h"

namespace Zorbit {

SpinnerLinePointerUI::Model::Model() = default;

SpinnerLinePointerUI::Model::~Model() {
    Dispose();
}

void SpinnerLinePointerUI::Model::Reset() {
    _rawValue.SetValue(_initValue);
}

void SpinnerLinePointerUI::Model::Play() {
    Stop();
    if (_disposed) return;
    _firstFrame = true;
    // A period of 0 ticks once in every frame's timer step, from the next frame on.
    _motion = Engine::FrameTimer::Repeat(0.0, 0.0, false, [this](long long) {
        // The restart waits for the first tick, so the init value and direction are read then, not
        // when Play is called.
        if (_firstFrame) {
            _firstFrame = false;
            _rawValue.SetValue(_initValue);
            _forward = _moveForward;
        }
        Step(Engine::Time::DeltaTime());
    });
}

void SpinnerLinePointerUI::Model::Step(float dt) {
    float v = _rawValue.Value() + dt * _speed * (_forward ? 1.0f : -1.0f);
    if (!std::isfinite(v)) v = _initValue;  // a broken speed must not hang the frame
    // Each pass mirrors v at the edge it crossed and turns the direction. Going forward, 1.2
    // becomes 0.8 moving back; 2.5 becomes -0.5, then 0.5, and two turns leave it moving forward.
    while (v < 0.0f || v > 1.0f) {
        v = v < 0.0f ? -v : 2.0f - v;
        _forward = !_forward;
    }
    _rawValue.SetValue(v);
}

void SpinnerLinePointerUI::Model::Stop() {
    // Emptying the member before disposing makes IsPlaying false at once and a second Stop
    // harmless.
    if (auto motion = std::move(_motion)) motion->Dispose();
}

void SpinnerLinePointerUI::Model::Dispose() {
    _disposed = true;
    Stop();
}

// Built once and kept. The lambda holds this, which is one reason the model cannot be copied.
const Engine::ReadOnlyReactiveProperty<float>& SpinnerLinePointerUI::Model::Factor() {
    if (!_factor) {
        _factor.emplace(_rawValue.Select([this](float raw) { return _valueCurve.Evaluate(raw); })
                            .ToReadOnlyReactiveProperty());
    }
    return *_factor;
}

void SpinnerLinePointerUI::Setup() {
    // Reset comes before the subscription, whose first call then places the marker at the start.
    _model.Reset();
    _follow.Set(_model.Factor().Subscribe([this](float factor) { Place(factor); }));
}

void SpinnerLinePointerUI::Place(float factor) {
    if (!_pointerContainer || !_pointer) return;
    const Engine::Rect rect = _pointerContainer->GetRect();
    _pointer->GetTransform().SetLocalPosition(
        {rect.XMin() + rect.size.x * factor, rect.YMin(), 0.0f});
}

void SpinnerLinePointerUI::OnDestroy() {
    _follow.Dispose();
    _model.Dispose();
}

}  // namespace Zorbit
