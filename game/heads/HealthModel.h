#pragma once
// HealthModel: the hit points of a head during one fight; the head makes a new one each time it
// enters its fight state.
//
// Contract:
// - Made with `max`: Max() = max, the value starts at max, Ratio = value / Max, IsEmpty =
//   value <= 0, IsMax = value >= Max. The projections notify only on change; a new subscriber
//   first receives the current value.
// - TakeDamage clamps the value to 0..Max and writes it (so IsEmpty's subscribers have run)
//   before Damaged fires with the amount asked for. Damage to an empty model notifies nothing
//   but Damaged.

#include "engine/rx/Observable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/ReadOnlyReactiveProperty.h"
#include "engine/rx/Subject.h"

namespace Zorbit {

class HealthModel {
public:
    explicit HealthModel(int max);
    HealthModel(const HealthModel&) = delete;
    HealthModel& operator=(const HealthModel&) = delete;

    void TakeDamage(int damage);

    int Max() const { return _max; }
    const Engine::ReactiveProperty<int>& Value() const { return _value; }
    const Engine::ReadOnlyReactiveProperty<float>& Ratio() const { return _ratio; }
    const Engine::ReadOnlyReactiveProperty<bool>& IsEmpty() const { return _isEmpty; }
    const Engine::ReadOnlyReactiveProperty<bool>& IsMax() const { return _isMax; }
    Engine::Observable<int> Damaged() const { return _damaged.AsObservable(); }

private:
    int _max;
    Engine::ReactiveProperty<int> _value;
    Engine::ReadOnlyReactiveProperty<float> _ratio;
    Engine::ReadOnlyReactiveProperty<bool> _isEmpty;
    Engine::ReadOnlyReactiveProperty<bool> _isMax;
    Engine::Subject<int> _damaged;
};

}  // namespace Zorbit
