#pragma once
// SpinnerLinePointerUI: the marker that sweeps back and forth over the spinner's cells.
//
// Model contract (the motion, no widget needed):
// - Reset(): the raw position becomes InitValue().
// - Play(): from the next frame on, once per frame until Stop: on the first frame the raw
//   position restarts at InitValue() in the MoveForward() direction, so every Play starts the
//   same way; every frame (that one included) it moves by Time::DeltaTime() x Speed() line lengths
//   in its direction, reflected at 0 and 1 as often as the step needs (each reflection turns it
//   round) so it always ends inside 0..1. Playing again restarts it.
// - Stop() (and Dispose) ends the motion; the raw position stays where it is.
// - Factor(): the value curve at the raw position, notifying only when it changes; a new
//   subscriber gets the current factor at once.
//
// Widget contract: Setup() resets the model and keeps the marker at (left edge of the
// container's rect + its width x Factor, its bottom edge, 0) in the container's local space.

#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/math/AnimationCurve.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/IDisposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/ReadOnlyReactiveProperty.h"
#include "engine/rx/SerialDisposable.h"

namespace Engine {
class RectTransform;
}

namespace Zorbit {

class SpinnerLinePointerUI : public Engine::Component {
public:
    class Model : public Engine::IDisposable {
    public:
        Model();
        ~Model() override;
        Model(const Model&) = delete;
        Model& operator=(const Model&) = delete;

        float InitValue() const { return _initValue; }
        void SetInitValue(float value) { _initValue = value; }
        float Speed() const { return _speed; }
        void SetSpeed(float linesPerSecond) { _speed = linesPerSecond; }
        bool MoveForward() const { return _moveForward; }
        void SetMoveForward(bool forward) { _moveForward = forward; }
        void SetValueCurve(Engine::AnimationCurve curve) { _valueCurve = std::move(curve); }

        void Reset();
        void Play();
        void Stop();
        // Stops the motion for good: Play does nothing afterwards.
        void Dispose() override;
        bool IsDisposed() const override { return _disposed; }
        bool IsPlaying() const { return _motion != nullptr; }
        float RawValue() const { return _rawValue.Value(); }
        // Moving forward now (the direction the next frame steps in).
        bool IsMovingForward() const { return _forward; }
        const Engine::ReadOnlyReactiveProperty<float>& Factor();

    private:
        void Step(float dt);

        float _initValue = 0.0f;
        float _speed = 1.0f;
        bool _moveForward = true;
        Engine::AnimationCurve _valueCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        Engine::ReactiveProperty<float> _rawValue;
        std::optional<Engine::ReadOnlyReactiveProperty<float>> _factor;
        bool _forward = true;
        bool _firstFrame = false;
        bool _disposed = false;
        Engine::Disposable _motion;
    };

    void SetParts(Engine::RectTransform* pointerContainer, Engine::RectTransform* pointer) {
        _pointerContainer = pointerContainer;
        _pointer = pointer;
    }
    Model& GetModel() { return _model; }

    void Setup();
    void Play() { _model.Play(); }
    void Stop() { _model.Stop(); }

protected:
    void OnDestroy() override;

private:
    void Place(float factor);

    Model _model;
    Engine::RectTransform* _pointerContainer = nullptr;
    Engine::RectTransform* _pointer = nullptr;
    Engine::SerialDisposable _follow;
};

}  // namespace Zorbit
