/*
 * Picks a chest's look and worth by its number, then on opening runs the lid, the coins, the
 * rise-and-shrink motion and the effect side by side. The coins live in a CoinBurst, which calls
 * back into CollectCoins after a short delay to pay them. InitChest has to come before OpenChest,
 * because the coin count is read when the coins are made.
 */
#include "game/track/Chest.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/presentation/FXService.h"
#include "game/presentation/VFXService.h"
#include "game/track/CoinsCollectorService.h"
#include "game/track/TweenAnimator.h"

namespace Zorbit {

namespace {
constexpr float kRiseHeight = 4.0f;
constexpr float kRiseDuration = 0.25f;
constexpr float kPause = 0.15f;
constexpr float kEffectOffset = 0.5f;
constexpr float kCoinHeight = 2.0f;
constexpr float kCoinSpread = 2.0f;
constexpr float kCollectDelay = 0.25f;
}  // namespace

void Chest::Construct(Engine::DiContainer& container) {
    Setup(container.TryResolve<CoinsCollectorService>());
    _fx = container.TryResolve<FXService>();
}

void Chest::InitChest(int chestNumber) {
    if (!chests.empty()) {
        const int last = static_cast<int>(chests.size()) - 1;
        // The number may exceed the looks: with three of them, chest 5 shows look 2 but still pays
        // 5 * 6 = 30 coins.
        Engine::GameObject* look =
            chests[static_cast<std::size_t>(std::clamp(chestNumber, 0, last))];
        look->SetActive(true);
        _chestAnimator = look->GetComponentInChildren<TweenAnimator>(true);
    }
    // Multiplies in place, so a repeated call compounds: number 2 turns 5 into 15, and a second
    // call would make it 45. A number of -1 leaves zero coins.
    _baseCoinNumber *= chestNumber + 1;
}

void Chest::OpenChest() {
    if (_isOpen) return;
    // Set before anything is started, so a second call cannot release the coins again.
    _isOpen = true;
    if (_chestAnimator) _chestAnimator->SetTrigger(std::string(Open));
    SpawnCoins();
    Engine::Transform& transform = GetTransform();
    Engine::Tweens::Sequence()
        ->Append(Engine::Tweens::LocalMoveY(transform, kRiseHeight, kRiseDuration))
        ->AppendInterval(kPause)
        ->Append(Engine::Tweens::Scale(transform, 0.0f, _scaleDuration))
        ->SetLink(GetGameObject());
    if (VFXService* effects = VFXService::Instance()) {
        effects->PlayEffect(VFXService::EffectType::MoneyCoin, transform.Position(),
                            Engine::Quaternion::Euler(glm::vec3(-90.0f, 0.0f, 0.0f)),
                            kEffectOffset);
    }
}

void Chest::SpawnCoins() {
    if (_coinTemplate) {
        _listCoins.Spawn(*_coinTemplate, GetGameObject().GetScene(), GetTransform().GetParent(),
                         GetTransform().Position(), kCoinHeight, kCoinSpread, _baseCoinNumber);
    }
    // The delay is linked to the chest, which must therefore still exist when it ends. The opening
    // motion takes 0.25 + 0.15 + 0.5 = 0.9 s by default and only scales the chest, so it does not
    // cancel the payment.
    _listCoins.CollectAfter(kCollectDelay, GetGameObject(), [this] { CollectCoins(); });
}

void Chest::CollectCoins() {
    _listCoins.Collect(_coinsCollector, _fx);
}

}  // namespace Zorbit
