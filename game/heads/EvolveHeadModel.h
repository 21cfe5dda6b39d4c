#pragma once
// EvolveHeadModel: a head's evolution stage and, per stage, its fighting values.
//
// Contract:
// - Setup() makes a new stage value at _startStage and IsMax (stage >= StageCount() - 1) on it;
//   Stage() and IsMax() exist from Setup on (earlier reads throw std::logic_error). IsMax
//   notifies only on change; Stage notifies on every write, equal values included.
// - ChangeEvolve(v) adds v and clamps to 0..MaxStage(). SetEvolve and SetIfBigger store the
//   stage unchecked; the callers keep it within 0..MaxStage().
// - CurrentData() is the record of the current stage, the index held to 0..MaxStage() so that
//   a stage written out of range reads the nearest record. A model without records is a
//   programming error there (std::logic_error).

#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/ReadOnlyReactiveProperty.h"

namespace Zorbit {

class EvolveHeadModel {
public:
    // One stage's fighting values, as the designers set them.
    class EvolveData {
    public:
        int _health = 1;
        int _damage = 1;
        float _radius = 0.5f;  // world units

        int Health() const { return _health; }
        int Damage() const { return _damage; }
        float Radius() const { return _radius; }
    };

    // Editor values.
    int _startStage = 0;
    std::vector<EvolveData> _data;  // index = stage

    EvolveHeadModel() = default;
    EvolveHeadModel(const EvolveHeadModel&) = delete;
    EvolveHeadModel& operator=(const EvolveHeadModel&) = delete;

    void Setup();
    void ChangeEvolve(int value);
    void SetMax();
    void SetEvolve(int stage);
    void SetIfBigger(int value);

    int StageCount() const { return static_cast<int>(_data.size()); }
    int MaxStage() const { return StageCount() - 1; }
    const Engine::ReactiveProperty<int>& Stage() const;
    const Engine::ReadOnlyReactiveProperty<bool>& IsMax() const;
    // Read for every pair of fighters every frame of a fight, so the common case is inline.
    const EvolveData& CurrentData() const {
        if (_data.empty() || !_stage) return CheckedCurrentData();
        const int index = Engine::Mathf::Clamp(_stage->Value(), 0, MaxStage());
        return _data[static_cast<std::size_t>(index)];
    }

private:
    const EvolveData& CheckedCurrentData() const;  // throws what a model without them must
    std::unique_ptr<Engine::ReactiveProperty<int>> _stage;
    std::optional<Engine::ReadOnlyReactiveProperty<bool>> _isMax;
};

}  // namespace Zorbit
