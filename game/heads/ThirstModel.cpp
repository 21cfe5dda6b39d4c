/*
 * Keeps one clamped integer and three values derived from it by Select. Setup builds these and
 * must come first; Decrease and Increase then pass through Write, which updates the value and its
 * projections before the amount goes out to listeners.
 */
#include "game/heads/ThirstModel.h"

#include <stdexcept>

#include "engine/math/Mathf.h"

namespace Zorbit {

namespace {

template <class T>
const T& SetUp(const T* part) {
    if (!part) throw std::logic_error("ThirstModel: used before Setup");
    return *part;
}

}  // namespace

void ThirstModel::Setup(int max) {
    // Set before the projections are built, because their functions read _max through this; the
    // model must therefore stay at one address after Setup.
    _max = max;
    // The projections go first: they hold subscriptions to the value they replace.
    _ratio.reset();
    _isEmpty.reset();
    _isMax.reset();
    _value = std::make_unique<Engine::ReactiveProperty<int>>(max);
    _ratio.emplace(
        _value->Select([this](int v) { return static_cast<float>(v) / static_cast<float>(_max); }));
    _isEmpty.emplace(_value->Select([](int v) { return v <= 0; }));
    _isMax.emplace(_value->Select([this](int v) { return v >= _max; }));
}

// With max 10 and value 3, Decrease(5) computes -2, stores 0 and emits 5.
void ThirstModel::Decrease(int value) {
    Write(SetUp(_value.get()).Value() - value);
    _decreased.OnNext(value);
}

void ThirstModel::Increase(int value) {
    Write(SetUp(_value.get()).Value() + value);
    _increased.OnNext(value);
}

void ThirstModel::Write(int value) {
    _value->SetValue(Engine::Mathf::Clamp(value, 0, _max));
}

const Engine::ReactiveProperty<int>& ThirstModel::Value() const {
    return SetUp(_value.get());
}

const Engine::ReadOnlyReactiveProperty<float>& ThirstModel::Ratio() const {
    return SetUp(_ratio ? &*_ratio : nullptr);
}

const Engine::ReadOnlyReactiveProperty<bool>& ThirstModel::IsEmpty() const {
    return SetUp(_isEmpty ? &*_isEmpty : nullptr);
}

const Engine::ReadOnlyReactiveProperty<bool>& ThirstModel::IsMax() const {
    return SetUp(_isMax ? &*_isMax : nullptr);
}

}  // namespace Zorbit
