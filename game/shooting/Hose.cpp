/*
 * Turns the shoot line's shooting state into moving size keys on a rope's tube. Awake subscribes
 * to Shooting(), which starts or stops a per-frame routine; each BulgeStep works out key positions
 * from the elapsed share of the cooldown, stores them with SetKey and pushes them to the tube once
 * with ApplySizes.
 */
#include "game/shooting/Hose.h"

#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/rx/Observable.h"
#include "game/shooting/BaseRope.h"
#include "game/shooting/ShootLine.h"

namespace Zorbit {

Hose::Hose() : _hoseSize(Engine::AnimationCurve::Linear(0.0f, 1.7f, 1.0f, 2.4f)) {
    _sizeModifier.Keys.resize(2);
}

void Hose::Awake() {
    if (!_shootable) return;
    _subscriptions.Add(_shootable->Shooting().Subscribe([this](bool shooting) {
        if (shooting) {
            StartBulges();
        } else {
            _shootCoroutine.Set({});
        }
    }));
}

void Hose::OnDestroy() {
    _shootCoroutine.Dispose();
    _subscriptions.Dispose();
}

void Hose::SetForKey(int key, float factor, float offset, float size) {
    SetKey(key, factor, offset, size);
    ApplySizes();
}

void Hose::SetKey(int key, float factor, float offset, float size) {
    if (key < 0 || static_cast<std::size_t>(key) >= _sizeModifier.Keys.size()) {
        throw std::out_of_range("Hose::SetForKey: no size key " + std::to_string(key));
    }
    HoseSizeModifier::Key& k = _sizeModifier.Keys[static_cast<std::size_t>(key)];
    k.Start = Engine::Mathf::Clamp(factor, _minMaxSpline.x, _minMaxSpline.y);
    k.End = Engine::Mathf::Clamp(factor + offset, _minMaxSpline.x, _minMaxSpline.y);
    k.Size = size;
}

void Hose::ApplySizes() {
    if (!_splineMesh) return;
    _sizeModifier.Apply(_splineMesh->_tubeGenerator.rings, _splineMesh->_tubeGenerator.sizeKeys);
    _splineMesh->MarkTubeChanged();
}

void Hose::StartBulges() {
    _elapsed = 0.0f;
    _firstCycle = true;
    _shootCoroutine.Set(Engine::Observable<>::EveryUpdate().Subscribe([this] { BulgeStep(); }));
}

void Hose::BulgeStep() {
    const float cooldown = _shootable->CurrentCooldown().Value();
    const float rate = _shootable->RateFactor().Value();
    const float offset = Engine::Mathf::Lerp(_minMaxOffset.x, _minMaxOffset.y, rate);
    const float size = _hoseSize.Evaluate(rate);
    // At 0.02 of a 0.5 cooldown progress is 0.04. With an offset of 0.1 key 1 starts at 0.96 and
    // its end is clamped to 1, while key 0 spans -0.04 to 0.06, clamped to 0 to 0.06. Once
    // progress reaches the offset, key 0 is empty.
    const float progress = cooldown > 0.0f ? _elapsed / cooldown : 1.0f;
    // Both keys first, then one new profile for the tube.
    if (!_firstCycle) SetKey(0, -progress, offset, size);
    SetKey(1, 1.0f - progress, offset, size);
    ApplySizes();
    _elapsed += Engine::Time::DeltaTime();
    // Tested before the wrap below, which brings the time back under the cooldown.
    if (_elapsed >= cooldown) _firstCycle = false;
    // Keeping the remainder avoids drift: 0.52 against 0.5 leaves 0.02. A zero cooldown skips
    // fmod, which would give NaN.
    _elapsed = cooldown > 0.0f ? std::fmod(_elapsed, cooldown) : 0.0f;
}

}  // namespace Zorbit
