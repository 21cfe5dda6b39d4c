/*
 * Holds a stage number as an observable value and derives from it a last-stage flag and a clamped
 * record lookup. Once Setup has made the value, the other writers all pass through SetEvolve, so
 * subscribers see each write in one place.
 */
#include "game/heads/EvolveHeadModel.h"

#include <algorithm>
#include <stdexcept>

#include "engine/math/Mathf.h"

namespace Zorbit {

void EvolveHeadModel::Setup() {
    _isMax.reset();  // it holds a subscription to the stage it replaces
    _stage = std::make_unique<Engine::ReactiveProperty<int>>(_startStage);
    _isMax.emplace(_stage->Select([this](int stage) { return stage >= StageCount() - 1; }));
}

void EvolveHeadModel::ChangeEvolve(int value) {
    // With four records, stage 2 plus 5 gives 3, and stage 1 minus 4 gives 0.
    SetEvolve(Engine::Mathf::Clamp(Stage().Value() + value, 0, MaxStage()));
}

void EvolveHeadModel::SetMax() {
    SetEvolve(MaxStage());
}

void EvolveHeadModel::SetEvolve(int stage) {
    if (!_stage) Stage();  // throws
    _stage->SetValue(stage);
}

void EvolveHeadModel::SetIfBigger(int value) {
    // A lower value writes the current stage again, so Stage() still notifies.
    SetEvolve(std::max(Stage().Value(), value));
}

const Engine::ReactiveProperty<int>& EvolveHeadModel::Stage() const {
    if (!_stage) throw std::logic_error("EvolveHeadModel: used before Setup");
    return *_stage;
}

const Engine::ReadOnlyReactiveProperty<bool>& EvolveHeadModel::IsMax() const {
    if (!_isMax) throw std::logic_error("EvolveHeadModel: used before Setup");
    return *_isMax;
}

const EvolveHeadModel::EvolveData& EvolveHeadModel::CheckedCurrentData() const {
    if (_data.empty()) throw std::logic_error("EvolveHeadModel: no stage data");
    const int index = Engine::Mathf::Clamp(Stage().Value(), 0, MaxStage());
    return _data[static_cast<std::size_t>(index)];
}

}  // namespace Zorbit
