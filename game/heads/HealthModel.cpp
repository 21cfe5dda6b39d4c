/*
 * Derives the ratio and the empty and full flags from one clamped reactive value.
 */
#include "game/heads/HealthModel.h"

#include "engine/math/Mathf.h"

namespace Zorbit {

HealthModel::HealthModel(int max)
    : _max(max),
      _value(max),
      _ratio(
          _value.Select([max](int v) { return static_cast<float>(v) / static_cast<float>(max); })),
      _isEmpty(_value.Select([](int v) { return v <= 0; })),
      _isMax(_value.Select([max](int v) { return v >= max; })) {}

void HealthModel::TakeDamage(int damage) {
    // With 3 points left, damage of 5 leaves 0, yet Damaged still reports 5.
    _value.SetValue(Engine::Mathf::Clamp(_value.Value() - damage, 0, _max));
    _damaged.OnNext(damage);
}

}  // namespace Zorbit
