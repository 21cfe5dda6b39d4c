/*
 * Adds a coloured health fill to the floating banner. Show sets the colour and health stream even
 * without a transform; only following needs one.
 */
#include "game/ui/HeadBanner.h"

#include "engine/ui/Image.h"

namespace Zorbit {

void HeadBanner::SetColors(const glm::vec4& player, const glm::vec4& enemy) {
    _playerColor = player;
    _enemyColor = enemy;
}

void HeadBanner::Show(const BannerHead& head, const glm::vec3& offset, float duration) {
    if (_parts.fillHealthbar) {
        _parts.fillHealthbar->SetColor(head.isFighter ? _enemyColor : _playerColor);
    }
    _health.Set(head.healthRatio.Subscribe([this](float ratio) {
        if (_parts.fillHealthbar) _parts.fillHealthbar->SetFillAmount(ratio);
    }));
    if (head.transform) Follow(*head.transform, offset, duration);
}

void HeadBanner::OnDestroy() {
    _health.Dispose();
    // This override replaces the base version, which must still run to end its subscription and
    // scale tween.
    FloatingBanner::OnDestroy();
}

}  // namespace Zorbit
