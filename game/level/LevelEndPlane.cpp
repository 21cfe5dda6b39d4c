/*
 * Labels a multiplier mark and plays its hit effects. Awake has to run before ActivateMultiplier,
 * or there is no renderer to flash; the jump, the flash and the confetti then run independently of
 * each other.
 */
#include "game/level/LevelEndPlane.h"

#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/presentation/VFXService.h"

namespace Zorbit {

std::string LevelEndPlane::MultiplierText(float value) {
    // Rounds before printing because printf may turn an exact tie to even: 1.25 becomes 12.5, then
    // 13, and prints as x1.3 rather than x1.2.
    const double tenths = std::round(static_cast<double>(value) * 10.0);
    // Room for the largest float: a sign, 39 digits, the x, the point, one decimal and the
    // terminator take 44.
    char text[48];
    std::snprintf(text, sizeof text, "x%.1f", tenths / 10.0);
    return text;
}

void LevelEndPlane::Awake() {
    _multiplierMeshRenderer = GetGameObject().GetComponent<Engine::MeshRenderer>();
}

void LevelEndPlane::SetMultiplierText(float value) {
    if (!_multiplierTextTemplate) return;
    Engine::GameObject& label =
        GetGameObject().GetScene().Instantiate(*_multiplierTextTemplate, &GetTransform());
    _currentMultiplierText = label.GetComponentInChildren<Engine::TextMesh>(true);
    if (_currentMultiplierText) _currentMultiplierText->SetText(MultiplierText(value));
}

void LevelEndPlane::ActivateMultiplier() {
    if (_multiplierMeshRenderer) {
        _previousMaterial = _multiplierMeshRenderer->GetSharedMaterial();
        _multiplierMeshRenderer->SetSharedMaterial(_whiteBlinkMaterial);
    }
    Engine::Tweens::Sequence()
        ->Append(Engine::Tweens::LocalMoveY(GetTransform(), 2.5f, 0.25f))
        ->Append(Engine::Tweens::LocalMoveY(GetTransform(), 0.0f, 0.4f))
        ->SetLink(GetGameObject());
    // At normal speed this fires 0.15 s into the fall, before the jump ends at 0.65 s. The link
    // matters because the callback uses this, which must still exist.
    Engine::Tweens::DelayedCall(
        0.4f,
        [this] {
            if (_multiplierMeshRenderer)
                _multiplierMeshRenderer->SetSharedMaterial(_previousMaterial);
        },
        true)
        ->SetLink(GetGameObject());
    if (VFXService* vfx = VFXService::Instance()) {
        vfx->PlayEffect(VFXService::EffectType::Confetti, GetTransform().Position(),
                        Engine::Quaternion::Euler(-90.0f, 0.0f, 0.0f), 1.0f);
    }
}

}  // namespace Zorbit
