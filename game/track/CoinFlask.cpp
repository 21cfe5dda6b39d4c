/*
 * Counts water damage down from a maximum, raises the liquid as the count falls, and at zero hides
 * the flask and releases its coins. The remaining value is the one piece of state; emptiness and
 * the fill ratio are derived from it. A shot thus runs through OnShot to SetFill and, on the last
 * one, to Hide, SpawnCoins and the delayed CollectCoins.
 */
#include "game/track/CoinFlask.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/presentation/FXService.h"
#include "game/shooting/WaterShootable.h"
#include "game/track/CoinsCollectorService.h"
#include "game/track/FlaskLiquid.h"

namespace Zorbit {

namespace {
constexpr float kHideDuration = 1.0f;
constexpr float kCoinHeight = 1.5f;
constexpr float kCoinSpread = 1.5f;
constexpr float kCollectDelay = 0.25f;
}  // namespace

CoinFlask::CoinFlask()
    : _isEmpty(_value.Select([](int value) { return value <= 0; })),
      _ratio(_value.Select([this](int value) {
          // The check avoids a division by zero when no maximum is set; 3 left of 4 gives 0.75.
          return _max > 0 ? static_cast<float>(value) / static_cast<float>(_max) : 0.0f;
      })) {}

void CoinFlask::Construct(Engine::DiContainer& container) {
    Setup(container.TryResolve<CoinsCollectorService>());
    _fx = container.TryResolve<FXService>();
}

void CoinFlask::Awake() {
    // Filled before subscribing, so the first shot finds a full count. A maximum of zero or less
    // leaves the flask empty from the start, and OnShot then ignores every shot.
    _value.SetValue(_max);
    if (!_shootable) return;
    _shots.Add(_shootable->Shooted().Subscribe(
        [this](const WaterShootable::ShootData& shot) { OnShot(shot.Damage, shot.Duration); }));
}

void CoinFlask::OnShot(int damage, float duration) {
    // Shots that arrive after the last one stop here, which keeps the coins from being released
    // twice.
    if (_isEmpty.Value()) return;
    // Damage beyond the rest is cut off: 3 left and 5 damage gives 0. The inner max keeps the
    // upper bound from falling below the lower one, which std::clamp does not allow.
    _value.SetValue(std::clamp(_value.Value() - damage, 0, std::max(_max, 0)));
    // The liquid shows what has been taken, not what remains: 7 left of 10 means a fill of 0.3.
    SetFill(1.0f - _ratio.Value(), duration);
    if (!_isEmpty.Value()) return;
    Hide();
    SpawnCoins();
}

void CoinFlask::SetFill(float factor, float fillDuration) {
    Engine::SequencePtr fill = Engine::Tweens::Sequence();
    for (FlaskLiquid* liquid : _liquids) {
        fill->Join(Engine::Tweens::To<float>([liquid] { return liquid->Factor(); },
                                             [liquid](const float& f) { liquid->SetFactor(f); },
                                             factor, fillDuration)
                       ->SetEase(Engine::Ease::Linear));
    }
    fill->SetLink(GetGameObject());
}

void CoinFlask::SpawnCoins() {
    if (_coinTemplate) {
        // The coins go under the flask's parent, since as its children they would shrink away with
        // it.
        _listCoins.Spawn(*_coinTemplate, GetGameObject().GetScene(), GetTransform().GetParent(),
                         GetTransform().Position(), kCoinHeight, kCoinSpread, _baseCoinNumber);
    }
    _listCoins.CollectAfter(kCollectDelay, GetGameObject(), [this] { CollectCoins(); });
}

void CoinFlask::CollectCoins() {
    _listCoins.Collect(_coinsCollector, _fx);
}

void CoinFlask::Hide() {
    Engine::Tweens::Scale(GetTransform(), 0.0f, kHideDuration);
}

}  // namespace Zorbit
