#pragma once
// ThirstModel: how much water a head still wants. Full (value == max) is fully thirsty; empty
// (value 0) sends the head into the crowd.
//
// Contract:
// - Setup(max) makes a new value starting at max and the projections Ratio (value / max),
//   IsEmpty (value <= 0) and IsMax (value >= max) on it. Value, Ratio, IsEmpty and IsMax exist
//   from Setup on; reading them earlier throws std::logic_error. The two subjects exist from
//   construction.
// - Decrease / Increase clamp the value to 0..max, write it (every projection already holds the
//   new state and has notified, if it changed) and then fire Decreased / Increased with the
//   amount asked for, not the amount applied.
// - The projections notify only on change; a new subscriber first receives the current value.
// - A maximum of 0 is empty from the start and its ratio is not a number.

#include <memory>
#include <optional>

#include "engine/rx/Observable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/ReadOnlyReactiveProperty.h"
#include "engine/rx/Subject.h"

namespace Zorbit {

class ThirstModel {
public:
    // Editor value: the thirst capacity; Setup overwrites it.
    int _max = 0;

    void Setup(int max);
    void Decrease(int value);
    void Increase(int value);

    int Max() const { return _max; }
    const Engine::ReactiveProperty<int>& Value() const;
    const Engine::ReadOnlyReactiveProperty<float>& Ratio() const;
    const Engine::ReadOnlyReactiveProperty<bool>& IsEmpty() const;
    const Engine::ReadOnlyReactiveProperty<bool>& IsMax() const;
    Engine::Observable<int> Decreased() const { return _decreased.AsObservable(); }
    Engine::Observable<int> Increased() const { return _increased.AsObservable(); }

private:
    void Write(int value);

    std::unique_ptr<Engine::ReactiveProperty<int>> _value;
    std::optional<Engine::ReadOnlyReactiveProperty<float>> _ratio;
    std::optional<Engine::ReadOnlyReactiveProperty<bool>> _isEmpty;
    std::optional<Engine::ReadOnlyReactiveProperty<bool>> _isMax;
    Engine::Subject<int> _decreased;
    Engine::Subject<int> _increased;
};

}  // namespace Zorbit
